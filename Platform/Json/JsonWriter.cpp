/*
 * Builds one string of JSON as the calls come in. Token places the commas: afterValue tells
 * whether a finished value came last, so that the next token needs one. The caller must pair the
 * brackets and follow each Key with one value.
 */
#include "Platform/Json/JsonWriter.h"

#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "Platform/Json/Json.h"

namespace Tamberlis {
namespace {

template <class Real>
std::string RealToken(Real value) {
    if (!std::isfinite(value)) throw JsonFailure("Only finite numbers can be written as JSON");
    auto token = fmt::format("{}", value);
    // The point goes before an exponent: 1e+20 becomes 1.0e+20.
    if (token.find('.') == std::string::npos) token.insert(std::min(token.find('e'), token.size()), ".0");
    return token;
}

} // namespace

void JsonWriter::Key(std::string_view key) {
    Value(key);
    text += ':';
    // The value of this key must follow without a comma.
    afterValue = false;
}

void JsonWriter::Value(double value) {
    Token(RealToken(value));
}

void JsonWriter::Value(float value) {
    Token(RealToken(value));
}

void JsonWriter::Value(std::string_view value) {
    // Malformed UTF-8 is replaced, where the default handler would throw.
    Token(Json(value).dump(-1, ' ', false, Json::error_handler_t::replace));
}

std::string JsonWriter::IndentedText() const {
    return Json::parse(text).dump(2);
}

void JsonWriter::Open(char bracket) {
    Token({&bracket, 1});
    afterValue = false;
}

void JsonWriter::Close(char bracket) {
    text += bracket;
    afterValue = true;
}

void JsonWriter::Token(std::string_view token) {
    if (afterValue) text += ',';
    text += token;
    afterValue = true;
}

} // namespace Tamberlis
