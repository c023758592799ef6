/*
 * Converts between DateTime and Unix seconds in JSON, and throws ArgumentError for a wrong kind of
 * token, for text that does not parse and for a value that holds no DateTime.
 */
#include "Scripts/Core/Utils/UnixTimeConverter.h"

#include "Platform/Base/DateTime.h"
#include "Platform/Base/Parse.h"

namespace Tamberlis {

bool UnixTimeConverter::CanConvert(std::type_index type) const {
    return type == typeid(DateTime);
}

Object UnixTimeConverter::ReadJson(const Json& json, std::type_index, const Object&, const JsonSettings&) const {
    if (!json.is_number_integer() && !json.is_string()) {
        throw ArgumentError("Unexpected token. Integer or String was expected, got " + JsonKind(json));
    }
    // Both kinds of token go through the same parse, so 86400 and "86400" give the same moment. A
    // number such as 1.5 was refused above.
    const auto text = json.is_string() ? json.get<std::string>() : json.dump();
    const auto seconds = TryParse<int64_t>(text);
    if (!seconds) throw ArgumentError(text + " isn't a number");
    return DateTime::FromUnixSeconds(*seconds);
}

void UnixTimeConverter::WriteJson(JsonWriter& writer, const Object& value) const {
    const auto time = value.TryAs<DateTime>();
    if (!time) throw ArgumentError("Expect DateTime as input parameter");
    writer.Value(time->ToUnixSeconds());
}

} // namespace Tamberlis
