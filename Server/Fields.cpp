/*
 * Reads typed values out of a request's JSON object. The getters find their key through At, check
 * type and range, and end the request with a Refusal when something does not fit. A Fields holds
 * only a reference, so the parsed JSON must outlive it and whatever Object returns.
 */
#include "Server/Fields.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

#include "Server/Refusal.h"

namespace Tamberlis::Server {

namespace {

/// The keypad takes twelve digits.
constexpr double MaxYuan = 1e12;
constexpr size_t MaxTextBytes = 16384;

int64_t ReadInteger(const nlohmann::json& value, int64_t least, int64_t most, Refusal outOfRange) {
    // A number written as 5.0 is not an integer here and is refused.
    Require(value.is_number_integer(), Refusal::Malformed);
    // The range is checked as a double because an unsigned value above the 64-bit signed range
    // would wrap: 18446744073709551615 would read as -1. The limits in use are small enough to be
    // exact as doubles.
    const auto approximate = value.get<double>();
    Require(approximate >= static_cast<double>(least) && approximate <= static_cast<double>(most), outOfRange);
    return value.get<int64_t>();
}

std::string ReadText(const nlohmann::json& value) {
    Require(value.is_string(), Refusal::Malformed);
    // The size counts bytes of UTF-8, so a text beyond ASCII may hold fewer characters.
    Require(value.get_ref<const std::string&>().size() <= MaxTextBytes, Refusal::TextTooLong);
    return value.get<std::string>();
}

} // namespace

Fields::Fields(const nlohmann::json& object) : object(object) {
    // A body that could not be parsed arrives as a discarded value, which is no object and is
    // refused here too.
    Require(object.is_object(), Refusal::Malformed);
}

bool Fields::Has(const char* key) const {
    return object.contains(key);
}

Fields Fields::Object(const char* key) const {
    return Fields(At(key));
}

bool Fields::Bool(const char* key) const {
    Require(At(key).is_boolean(), Refusal::Malformed);
    return At(key).get<bool>();
}

int64_t Fields::Int(const char* key) const {
    return ReadInteger(At(key), INT32_MIN, INT32_MAX, Refusal::Malformed);
}

bool Fields::Flag(const char* key) const {
    return ReadInteger(At(key), 0, 1, Refusal::Malformed) == 1;
}

uint32_t Fields::Id(const char* key) const {
    if (!At(key).is_string()) return static_cast<uint32_t>(ReadInteger(At(key), 0, UINT32_MAX, Refusal::Malformed));
    const std::string text = Text(key);
    uint32_t id = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), id);
    // The whole text must be a number that fits: "12a", "-1" and an empty text are refused.
    Require(error == std::errc() && end == text.data() + text.size(), Refusal::Malformed);
    return id;
}

int64_t Fields::Time(const char* key) const {
    // The margin is for the first and the last day in other zones than UTC.
    return ReadInteger(At(key), EarliestTime - SecondsPerDay, LatestTime + SecondsPerDay, Refusal::BadDate);
}

Day Fields::Date(const char* key) const {
    const auto day = ParseDay(ReadText(At(key)));
    Require(day.has_value(), Refusal::BadDate);
    return *day;
}

double Fields::Price(const char* key) const {
    Require(At(key).is_number(), Refusal::Malformed);
    const auto yuan = At(key).get<double>();
    // The limit holds in both directions, so negative amounts pass.
    Require(std::abs(yuan) <= MaxYuan, Refusal::BadAmount);
    return yuan;
}

Cents Fields::Money(const char* key) const {
    // Rounding matters because 0.29 * 100 is slightly below 29 as a double and would be cut to 28.
    return std::llround(Price(key) * 100);
}

std::string Fields::Text(const char* key) const {
    return At(key).is_null() ? "" : ReadText(At(key));
}

std::vector<std::string> Fields::Texts(const char* key) const {
    Require(At(key).is_array(), Refusal::Malformed);
    std::vector<std::string> texts;
    // Unlike in Text, a null element is refused.
    for (const auto& element : At(key)) texts.push_back(ReadText(element));
    return texts;
}

int64_t Fields::Offset(const char* key) const {
    // Position 1 skips no row; 0 and below name no record.
    return ReadInteger(At(key), 1, INT32_MAX, Refusal::NoSuchRecord) - 1;
}

const nlohmann::json& Fields::At(const char* key) const {
    const auto found = object.find(key);
    Require(found != object.end(), Refusal::Malformed);
    return *found;
}

} // namespace Tamberlis::Server
