/*
 * Looks up a route by name and runs its handler within one database transaction, one request at a
 * time. State owns what the requests share: settings, tables, rules and database. Results leave as
 * text, and so do refusals and failures, as an error code.
 */
#include "Server/GameServer.h"

#include <fmt/format.h>
#include <sodium.h>

#include <algorithm>
#include <mutex>

#include "Platform/Base/Console.h"
#include "Platform/Device/AppFiles.h"
#include "Platform/Device/Files.h"
#include "Server/Accounts/Login.h"
#include "Server/Books/FixedRecords.h"
#include "Server/Routes.h"
#include "Server/Store/Schema.h"

namespace Tamberlis::Server {

namespace {

std::string ErrorReply(Refusal refusal) {
    return fmt::format("error:{}", static_cast<int>(refusal));
}

Rules LoadRules(const Catalog& catalog) {
    return Rules::Parse(AsText(ReadFile(AppFiles::Locate("server/rules.toml"))), catalog);
}

} // namespace

struct GameServer::State {
    explicit State(Options options) : Settings(std::move(options)) {}

    std::string Run(const Route& route, std::string_view text, int64_t now) {
        const auto body = nlohmann::json::parse(text, nullptr, false);
        // Fields refuses a bad body here, before a transaction is opened.
        Call call{Db, Tables, Game, Settings, Fields(body), now, Settings.LocalZone.DayOf(now)};
        Transaction transaction(Db);
        if (route.NeedsToken) {
            call.Account = Authenticate(call);
            // Comes after the account is known and before the handler, which thus sees today's
            // generated entries.
            BookDueFixedRecords(call);
        }
        const Reply reply = route.Handler(call);
        // The text is built before the commit, so if dump throws, as it does on invalid UTF-8,
        // nothing is committed.
        std::string answer = reply.is_string() ? reply.get<std::string>() : reply.dump();
        transaction.Commit();
        return answer;
    }

    // Members are initialised in this order: the rules need the tables, and the database needs the
    // settings.
    const Options Settings;
    const Catalog Tables;
    const Rules Game = LoadRules(Tables);
    Database Db = OpenDatabase(Settings.Folder);
    std::mutex Serving;
};

GameServer::GameServer(Options options) : state(std::make_unique<State>(std::move(options))) {
    // Only a negative result is a failure; 1 means that the library was initialised before.
    if (sodium_init() < 0) throw std::runtime_error("Cannot initialise libsodium");
}

GameServer::~GameServer() = default;

std::optional<std::string> GameServer::Serve(std::string_view name, std::string_view body, int64_t now) {
    const auto route = std::ranges::find(Routes(), name, &Route::Name);
    if (route == Routes().end()) return std::nullopt;

    const std::scoped_lock lock(state->Serving);
    try {
        return state->Run(*route, body, now);
    } catch (Refusal refusal) {
        // The exception left Run before its commit, so due records booked by this request are not
        // kept either and come up again with the next one.
        return ErrorReply(refusal);
    } catch (const std::exception& error) {
        // The details go to the console, while the app receives only the code.
        Console::Error(fmt::format("The server could not complete {}: {}", name, error.what()));
        return ErrorReply(Refusal::NotStored);
    }
}

} // namespace Tamberlis::Server
