#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "Platform/Base/Failure.h"

namespace Tamberlis {

/// A JSON value whose objects keep the order of their keys.
using Json = nlohmann::ordered_json;

/// A text is not JSON, or a value is not of the shape that its reader expects.
struct JsonFailure : FormatError {
    using FormatError::FormatError;
};

/// The value of a text. Its failure quotes nothing of the text, which may hold a secret.
Json ParseJson(std::string_view text);

/// "Null", "Integer", "Float", "String", "Boolean", "StartArray" or "StartObject".
std::string JsonKind(const Json& json);
[[noreturn]] void ThrowUnexpectedJson(const Json& json, std::string_view expected);

/// Plain values. A text that holds a number passes for one and a number for its text; null is an empty text.
/// A number that its target cannot hold exactly, or at all, fails.
void ReadPlainJson(const Json& json, bool& value);
void ReadPlainJson(const Json& json, int& value);
void ReadPlainJson(const Json& json, uint32_t& value);
void ReadPlainJson(const Json& json, int64_t& value);
void ReadPlainJson(const Json& json, float& value);
void ReadPlainJson(const Json& json, double& value);
void ReadPlainJson(const Json& json, std::string& value);

} // namespace Tamberlis
