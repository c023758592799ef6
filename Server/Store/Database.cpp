/*
 * Runs SQL on one SQLite connection and turns failures into `DatabaseError`. `Execute` takes a
 * statement from the cache that `Prepare` fills, binds the parameters, steps through the rows and
 * copies them out, so results do not depend on the statement afterwards.
 */
#include "Server/Store/Database.h"

#include <sqlite3.h>

namespace Tamberlis::Server {

namespace {

constexpr int BusyTimeoutMs = 2000;

int Bind(sqlite3_stmt* statement, int index, const SqlValue& value) {
    if (const auto* integer = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *integer);
    if (const auto* real = std::get_if<double>(&value)) return sqlite3_bind_double(statement, index, *real);
    const auto& text = std::get<std::string>(value);
    // The length is passed along, so text may contain zero bytes. `SQLITE_TRANSIENT` makes SQLite
    // take its own copy.
    return sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

SqlValue ReadColumn(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_FLOAT: return sqlite3_column_double(statement, column);
        case SQLITE_TEXT: {
            const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
            // The text has to be fetched before its size, because fetching may convert the value.
            return std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column)));
        }
        default: return static_cast<int64_t>(sqlite3_column_int64(statement, column));
    }
}

Row ReadRow(sqlite3_stmt* statement) {
    Row row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
        row.Values.push_back(ReadColumn(statement, column));
    }
    return row;
}

} // namespace

void Database::Release::operator()(sqlite3* connection) const {
    // SQLite will not close a connection that still has statements. `statements` is declared after
    // `connection`, so it is destroyed first.
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Database(const std::filesystem::path& file) {
    sqlite3* opened = nullptr;
    const int status = sqlite3_open(file.c_str(), &opened);
    // SQLite usually hands out a connection even when opening fails. It is owned before the check,
    // so it gets closed and can still supply the message.
    connection.reset(opened);
    Check(status);
    sqlite3_busy_timeout(opened, BusyTimeoutMs);
}

void Database::RunScript(Sql script) {
    Check(sqlite3_exec(connection.get(), script.Text, nullptr, nullptr, nullptr));
}

void Database::SetCheckpointOnClose(bool on) {
    // The SQLite option switches the checkpoint off, hence the reversed value.
    Check(sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, on ? 0 : 1, nullptr));
}

void Database::RollBack() noexcept {
    // Autocommit is off only inside a transaction, so after a commit this does nothing.
    if (sqlite3_get_autocommit(connection.get()) == 0) {
        sqlite3_exec(connection.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    }
}

std::vector<Row> Database::Execute(Sql sql, const std::vector<SqlValue>& parameters) {
    sqlite3_stmt* statement = Prepare(sql);
    // Resets the cached statement on every way out, exceptions included, without freeing it;
    // otherwise it could not be bound again.
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_reset)> resetAtEnd(statement, sqlite3_reset);
    int index = 0;
    // SQLite numbers parameters from 1. A reset keeps old bindings, so each call must pass all of
    // them.
    for (const SqlValue& parameter : parameters) Check(Bind(statement, ++index, parameter));

    std::vector<Row> rows;
    int status = SQLITE_OK;
    while ((status = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement));
    Check(status);
    return rows;
}

sqlite3_stmt* Database::Prepare(Sql sql) {
    // The key is the address, not the text. `Sql` accepts only constants, so an address always
    // means the same statement.
    auto& statement = statements[sql.Text];
    if (!statement) {
        sqlite3_stmt* prepared = nullptr;
        Check(sqlite3_prepare_v3(connection.get(), sql.Text, -1, SQLITE_PREPARE_PERSISTENT, &prepared, nullptr));
        statement.reset(prepared);
    }
    return statement.get();
}

void Database::Check(int status) const {
    if (status != SQLITE_OK && status != SQLITE_DONE) throw DatabaseError(sqlite3_errmsg(connection.get()));
}

} // namespace Tamberlis::Server
