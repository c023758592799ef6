#pragma once

#include <nlohmann/json.hpp>

#include "Server/Catalog.h"
#include "Server/Fields.h"
#include "Server/Options.h"
#include "Server/Refusal.h"
#include "Server/Rules.h"
#include "Server/Store/Database.h"

namespace Tamberlis::Server {

/// What a handler answers: JSON, or a text that is sent as it stands.
using Reply = nlohmann::ordered_json;
constexpr const char* Ok = "OK";

/// One request being served, inside its transaction.
struct Call {
    Database& Db;
    const Catalog& Tables;
    const Rules& Game;
    const Options& Settings;
    Fields Body;
    int64_t Now = 0;
    Day Today = 0;
    /// The account that the token belongs to; 0 for a request without a token.
    int64_t Account = 0;

    Day DayOf(int64_t time) const { return Settings.LocalZone.DayOf(time); }
    int64_t StartOf(Day day) const { return Settings.LocalZone.StartOf(day); }
    /// A random number from 0 to `count` - 1.
    size_t RandomBelow(size_t count) const { return Settings.RandomBits() % count; }

    /// The first row of a query for a record that the request names; refuses when there is none.
    template <class... Args>
    Row Existing(Sql sql, const Args&... args) const {
        auto row = Db.Find(sql, args...);
        Require(row.has_value(), Refusal::NoSuchRecord);
        return std::move(*row);
    }
};

} // namespace Tamberlis::Server
