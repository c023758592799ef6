#pragma once

#include <nlohmann/json_fwd.hpp>

#include <vector>

#include "Server/Calendar.h"

namespace Tamberlis::Server {

/// An amount of money in whole cents.
using Cents = int64_t;

inline double ToYuan(Cents cents) {
    return static_cast<double>(cents) / 100;
}

/// Checked access to an object of a request body: a key that is missing, mistyped or out of range refuses the request.
class Fields {
public:
    explicit Fields(const nlohmann::json& object);

    bool Has(const char* key) const;
    Fields Object(const char* key) const;
    bool Bool(const char* key) const;
    /// A 32-bit integer.
    int64_t Int(const char* key) const;
    /// A 0 or a 1.
    bool Flag(const char* key) const;
    /// The id of a table row, as a number or as decimal text.
    uint32_t Id(const char* key) const;
    /// Unix seconds within the years 1 to 9999.
    int64_t Time(const char* key) const;
    /// A day as "yyyyMMdd".
    Day Date(const char* key) const;
    /// An amount in yuan, small enough for exact sums.
    double Price(const char* key) const;
    /// The same, rounded to cents.
    Cents Money(const char* key) const;
    /// A text of bounded length; null reads as empty.
    std::string Text(const char* key) const;
    std::vector<std::string> Texts(const char* key) const;
    /// A position counted from 1, as the number of rows to skip.
    int64_t Offset(const char* key) const;

private:
    const nlohmann::json& At(const char* key) const;

    const nlohmann::json& object;
};

} // namespace Tamberlis::Server
