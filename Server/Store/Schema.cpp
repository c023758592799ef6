/*
 * Opens the server's database and creates its tables when it is new. `OpenDatabase` prepares the
 * folder and adds the file's path to error messages, and `Open` does the work in a strict order:
 * look at the file, switch the journal, then create the tables in one transaction. `Inspect`
 * decides between a new file, a usable one and one to refuse, and until it has agreed nothing may
 * change the file.
 */
#include "Server/Store/Schema.h"

#include <fmt/format.h>

namespace Tamberlis::Server {

namespace {

// Money is in cents, times are Unix seconds, and days and months are the numbers of Calendar.h.
constexpr Sql Tables = R"(
CREATE TABLE accounts(
    id INTEGER PRIMARY KEY, provider TEXT NOT NULL, identity_hash TEXT NOT NULL, created INT NOT NULL UNIQUE,
    last_online INT NOT NULL, fixed_booked_through INT NOT NULL, password_hash TEXT NOT NULL DEFAULT '',
    cat INT NOT NULL DEFAULT 0, room INT NOT NULL DEFAULT 0, UNIQUE(provider, identity_hash)) STRICT;
CREATE TABLE tokens(hash TEXT PRIMARY KEY, account INT NOT NULL) STRICT, WITHOUT ROWID;

-- sign is 1 for an income, -1 for an expense. place orders a day, and is 0 until the app has been sent the entry.
CREATE TABLE entries(
    id INTEGER PRIMARY KEY, account INT NOT NULL, day INT NOT NULL, month INT NOT NULL, place INT NOT NULL,
    label INT NOT NULL, sign INT NOT NULL, cents INT NOT NULL, remark TEXT NOT NULL, unnecessary INT NOT NULL,
    record_time INT NOT NULL, stamp INT NOT NULL, fixed_record INT NOT NULL, card INT NOT NULL) STRICT;
CREATE INDEX entries_by_day ON entries(account, day, place);
CREATE TABLE month_totals(
    account INT, month INT, sign INT, cents INT NOT NULL, PRIMARY KEY(account, month, sign)) STRICT, WITHOUT ROWID;
CREATE TABLE day_notes(
    account INT, day INT, sticker INT NOT NULL, note TEXT NOT NULL, PRIMARY KEY(account, day)) STRICT, WITHOUT ROWID;

-- Entries name the fixed record and the card they came from, so those ids are never given out again.
CREATE TABLE fixed_records(
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INT NOT NULL, day_of_month INT NOT NULL, label INT NOT NULL,
    cents INT NOT NULL, remark TEXT NOT NULL, unnecessary INT NOT NULL, record_time INT NOT NULL,
    stamp INT NOT NULL) STRICT;
CREATE INDEX fixed_records_by_day ON fixed_records(account, day_of_month);
CREATE TABLE cards(
    id INTEGER PRIMARY KEY AUTOINCREMENT, account INT NOT NULL, kind INT NOT NULL, name TEXT NOT NULL,
    cents INT NOT NULL, booked INT NOT NULL, is_default INT NOT NULL, stamp INT NOT NULL) STRICT;
CREATE INDEX cards_by_account ON cards(account);
CREATE TABLE investments(
    id INTEGER PRIMARY KEY, account INT NOT NULL, kind INT NOT NULL, name TEXT NOT NULL, buy_price REAL NOT NULL,
    price REAL NOT NULL, units INT NOT NULL, stamp INT NOT NULL) STRICT;
CREATE INDEX investments_by_account ON investments(account);

CREATE TABLE dreams(
    account INT, slot INT, title TEXT NOT NULL, goal INT NOT NULL, initial INT NOT NULL, set_at INT NOT NULL,
    target_at INT NOT NULL, reached_at INT NOT NULL, PRIMARY KEY(account, slot)) STRICT, WITHOUT ROWID;
CREATE TABLE dream_reports(id INTEGER PRIMARY KEY, account INT NOT NULL, json TEXT NOT NULL) STRICT;
CREATE INDEX dream_reports_by_account ON dream_reports(account);

CREATE TABLE cats(
    id INTEGER PRIMARY KEY, account INT NOT NULL, kind INT NOT NULL, name TEXT NOT NULL, adopted INT NOT NULL,
    wish INT NOT NULL, wish_day INT NOT NULL, UNIQUE(account, kind)) STRICT;
CREATE TABLE gauges(
    cat INT, need INT, level REAL NOT NULL, since INT NOT NULL, boosted INT NOT NULL,
    PRIMARY KEY(cat, need)) STRICT, WITHOUT ROWID;
CREATE TABLE tried_items(cat INT, item INT, PRIMARY KEY(cat, item)) STRICT, WITHOUT ROWID;
CREATE TABLE stacks(
    id INTEGER PRIMARY KEY, account INT NOT NULL, item INT NOT NULL, amount INT NOT NULL, received_total INT NOT NULL,
    received_at INT NOT NULL, worn_by INT NOT NULL DEFAULT 0) STRICT;
CREATE INDEX stacks_by_item ON stacks(account, item);
CREATE TABLE placed_parts(
    account INT, room INT, slot INT, part INT NOT NULL, PRIMARY KEY(account, room, slot)) STRICT, WITHOUT ROWID;
CREATE TABLE tallies(
    account INT, name TEXT, total INT NOT NULL, last_day INT NOT NULL, on_last_day INT NOT NULL,
    PRIMARY KEY(account, name)) STRICT, WITHOUT ROWID;

PRAGMA user_version = 1;
)";
// Must equal the `user_version` that `Tables` sets; otherwise a database made by this program
// would be refused at the next start.
constexpr int64_t Version = 1;

/// Whether the database is still empty; fails when it is not ours to use.
bool Inspect(Database& database) {
    // SQLite opens files lazily, so a file that is no database fails only here, at the first
    // query. An intact one gives the single row "ok".
    if (database.Find("PRAGMA quick_check(1)").value().Text(0) != "ok") throw DatabaseError("it is damaged");
    const int64_t version = database.Number("PRAGMA user_version");
    // SQLite reports version 0 for any file that never set one, so the version alone does not
    // prove that a file is new. Version 0 without tables is empty; version 0 with 3 tables belongs
    // to something else and is refused, as is version 2.
    const bool empty = version == 0 && database.Number("SELECT count(*) FROM sqlite_schema") == 0;
    if (!empty && version != Version) {
        throw DatabaseError(fmt::format("it has version {}, and this program reads version {}", version, Version));
    }
    return empty;
}

Database Open(const std::filesystem::path& file) {
    Database database(file);
    // Closing the last connection normally moves a leftover write-ahead log into the file. With
    // that off, a file that `Inspect` refuses is closed unchanged, since its exception leaves
    // before the next switch.
    database.SetCheckpointOnClose(false);
    const bool empty = Inspect(database);
    database.SetCheckpointOnClose(true);
    // Comes after the inspection because WAL mode is recorded in the file itself, and before the
    // transaction because SQLite cannot change to WAL inside one. `synchronous` belongs to the
    // connection and has to be set on each opening; FULL syncs the log at every commit, so
    // committed data survives a power cut.
    database.RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
    if (empty) {
        // Only the owner may read or write the file, and this is set before the tables go in.
        std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        // The version is set in the same transaction as the tables. If the program stops halfway,
        // the file still counts as empty, and the next start creates everything again.
        Transaction transaction(database);
        database.RunScript(Tables);
        // The transaction refers to `database`, so it ends with this block, before the connection
        // is handed to the caller.
        transaction.Commit();
    }
    return database;
}

} // namespace

Database OpenDatabase(const std::filesystem::path& folder) {
    // The result is true only if a folder was created, so one that already exists keeps its
    // permissions.
    if (std::filesystem::create_directories(folder)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    }
    const auto file = folder / "server.db";
    // Only database errors are reworded. Failures of the filesystem calls pass through as they
    // are.
    try {
        return Open(file);
    } catch (const DatabaseError& error) {
        throw DatabaseError(fmt::format("Cannot use the database {}: {}", file.string(), error.what()));
    }
}

} // namespace Tamberlis::Server
