#pragma once

#include <memory>
#include <nlohmann/json.hpp>

#include "Platform/Base/Random.h"
#include "Server/GameServer.h"
#include "Server/Refusal.h"
#include "Tests/Support/TempFolder.h"

namespace Tamberlis::Server {

using Value = nlohmann::json;

/// The Unix time of an hour of a day "yyyyMMdd" in UTC+8.
inline int64_t TimeAt(std::string_view day, double hour = 12) {
    return ParseDay(day).value() * SecondsPerDay + static_cast<int64_t>((hour - 8) * SecondsPerHour);
}

/// What TestServer::Post gives for a refusal.
inline Value Refused(Refusal refusal) {
    return "error:" + std::to_string(static_cast<int>(refusal));
}

/// An entry as the app writes it. Labels 2 to 37 are expenses, 38 to 45 incomes.
inline Value EntryOf(double yuan, int label = 2, std::string remark = "") {
    return {{"FixedId", ""},   {"IsUnnecessary", false}, {"Money", yuan},
            {"RecordTime", 0}, {"Remark", remark},       {"Type", label}};
}

/// A game server in a folder of its own, with a clock that the test sets and one user logged in.
class TestServer {
public:
    TestServer() {
        Restart();
        Login("first");
    }

    void Stop() { Game.reset(); }
    void Restart(bool debugGrant = true) {
        Stop();
        auto bits = [source = RandomSource(1)]() mutable { return source.Next(); };
        Game = std::make_unique<GameServer>(Options{Folder.Path(), {Clock::Zone()}, bits, debugGrant});
    }

    void Login(std::string openId) { Token = Post("loginQQ", {{"a", "access"}, {"b", openId}}).at("token"); }

    /// Sends the body with the token. "OK" and errors come back as JSON texts.
    Value Post(std::string_view name, Value body = Value::object()) {
        body["token"] = Token;
        const std::string reply = Game->Serve(name, body.dump(), Now).value();
        return Value::accept(reply) ? Value::parse(reply) : Value(reply);
    }

    Value Book(std::string day, double yuan, int label = 2) {
        return Post("addAnBill", {{"a", day}, {"b", EntryOf(yuan, label)}});
    }
    Value EntriesOn(std::string day) { return Post("pullBills", {{"a", {day}}})[day]["arr"]; }
    void Give(uint32_t item, int amount = 1) { Post("whatthefuckkk", {{"a", fmt::format("{},{}", item, amount)}}); }

    /// How many of an item the inventory holds.
    int Held(uint32_t item) {
        int held = 0;
        for (const Value& stack : Post("pullInventory")) held += stack["id"] == item ? stack["num"].get<int>() : 0;
        return held;
    }

    TempFolder Folder;
    std::unique_ptr<GameServer> Game;
    int64_t Now = TimeAt("20240310");
    std::string Token;
};

/// The values of one key in each element of an array.
inline Value Pluck(const Value& array, const char* key) {
    Value values = Value::array();
    for (const Value& element : array) values.push_back(element.at(key));
    return values;
}

} // namespace Tamberlis::Server
