/*
 * Reads JSON values into plain C++ types with some leniency: numbers may come as strings, and
 * texts as numbers or booleans. The numeric overloads of ReadPlainJson share ReadNumber, which
 * converts through TryNumber. A value that doesn't fit ends in ThrowUnexpectedJson, so callers
 * meet a JsonFailure both for bad text and for a wrong kind.
 */
#include "Platform/Json/Json.h"

#include <cmath>
#include <limits>
#include <optional>

#include <fmt/format.h>

#include "Platform/Base/Parse.h"
#include "Platform/Base/Text.h"

namespace Tamberlis {
namespace {

template <class T>
std::optional<T> TryNumber(const Json& json) {
    if (json.is_string()) return TryParse<T>(json.get_ref<const std::string&>());
    if (!json.is_number()) return std::nullopt;
    if constexpr (std::is_integral_v<T>) {
        // Through its text, which checks the range and turns 3.0 into 3.
        return TryParse<T>(json.is_number_float() ? fmt::format("{}", json.get<double>()) : json.dump());
    } else {
        // The range is checked before the cast: 1e39 is beyond a float and gives none, but fits a
        // double.
        const auto number = json.get<double>();
        return std::abs(number) <= std::numeric_limits<T>::max() ? std::optional(static_cast<T>(number)) : std::nullopt;
    }
}

template <class T>
void ReadNumber(const Json& json, T& value) {
    // The target is assigned only after success, so a failure leaves its old value.
    const auto number = TryNumber<T>(json);
    if (!number) ThrowUnexpectedJson(json, std::is_integral_v<T> ? "a whole number in range" : "a finite number");
    value = *number;
}

} // namespace

Json ParseJson(std::string_view text) {
    // With exceptions off, a syntax error gives a discarded value, which is turned into a
    // JsonFailure here.
    Json json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw JsonFailure("The text is not JSON");
    return json;
}

std::string JsonKind(const Json& json) {
    if (json.is_object()) return "StartObject";
    if (json.is_array()) return "StartArray";
    if (json.is_string()) return "String";
    if (json.is_boolean()) return "Boolean";
    if (json.is_number()) return json.is_number_float() ? "Float" : "Integer";
    return "Null";
}

void ThrowUnexpectedJson(const Json& json, std::string_view expected) {
    throw JsonFailure(fmt::format("Expected {} in JSON, got {}", expected, JsonKind(json)));
}

void ReadPlainJson(const Json& json, bool& value) {
    if (!json.is_boolean() && !json.is_number_integer()) ThrowUnexpectedJson(json, "true or false");
    // Any whole number but 0 is true, so 2 is true; 1.0 is a float and was refused above.
    value = json.is_boolean() ? json.get<bool>() : json != 0;
}

void ReadPlainJson(const Json& json, int& value) {
    ReadNumber(json, value);
}

void ReadPlainJson(const Json& json, uint32_t& value) {
    ReadNumber(json, value);
}

void ReadPlainJson(const Json& json, int64_t& value) {
    ReadNumber(json, value);
}

void ReadPlainJson(const Json& json, float& value) {
    ReadNumber(json, value);
}

void ReadPlainJson(const Json& json, double& value) {
    ReadNumber(json, value);
}

void ReadPlainJson(const Json& json, std::string& value) {
    if (json.is_structured()) ThrowUnexpectedJson(json, "a text");
    // Null becomes an empty text, and other plain values their JSON spelling: 12 gives "12", true
    // gives "true".
    value = json.is_string() ? json.get<std::string>() : json.is_null() ? "" : json.dump();
}

} // namespace Tamberlis
