#pragma once

#include <concepts>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Tamberlis::Server {

/// The database could not be opened, read or written.
struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The text of a statement. It must be a constant, so values can reach the database only as parameters.
struct Sql {
    consteval Sql(const char* text) : Text(text) {}
    const char* Text;
};

/// A parameter or a result; NULL reads as the integer 0.
using SqlValue = std::variant<int64_t, double, std::string>;

/// One row of a result, read by column number.
struct Row {
    std::vector<SqlValue> Values;

    int64_t Int(size_t column) const { return std::get<int64_t>(Values.at(column)); }
    uint32_t Id(size_t column) const { return static_cast<uint32_t>(Int(column)); }
    double Real(size_t column) const { return std::get<double>(Values.at(column)); }
    const std::string& Text(size_t column) const { return std::get<std::string>(Values.at(column)); }
};

/// One SQLite connection, for one thread at a time. Each statement is prepared once.
class Database {
public:
    explicit Database(const std::filesystem::path& file);

    /// Runs a statement and gives all rows of its result.
    template <class... Args>
    std::vector<Row> Run(Sql sql, const Args&... args) {
        return Execute(sql, {ToValue(args)...});
    }

    /// The first row of the result, if there is one.
    template <class... Args>
    std::optional<Row> Find(Sql sql, const Args&... args) {
        auto rows = Run(sql, args...);
        return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
    }

    /// The first column of the first row; 0 without a row.
    template <class... Args>
    int64_t Number(Sql sql, const Args&... args) {
        const auto row = Find(sql, args...);
        return row ? row->Int(0) : 0;
    }

    /// Runs several statements that take no parameters.
    void RunScript(Sql script);

    /// Whether closing folds the write-ahead log into the file.
    void SetCheckpointOnClose(bool on);

    /// Undoes the open transaction, if there is one.
    void RollBack() noexcept;

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    static SqlValue ToValue(std::integral auto value) { return static_cast<int64_t>(value); }
    static SqlValue ToValue(double value) { return value; }
    static SqlValue ToValue(std::string_view value) { return std::string(value); }

    std::vector<Row> Execute(Sql sql, const std::vector<SqlValue>& parameters);
    sqlite3_stmt* Prepare(Sql sql);
    void Check(int status) const;

    std::unique_ptr<sqlite3, Release> connection;
    std::unordered_map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements;
};

/// Everything written during its life is undone unless `Commit` succeeds.
class Transaction {
public:
    explicit Transaction(Database& database) : database(database) { database.Run("BEGIN IMMEDIATE"); }
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;
    ~Transaction() { database.RollBack(); }

    void Commit() { database.Run("COMMIT"); }

private:
    Database& database;
};

} // namespace Tamberlis::Server
