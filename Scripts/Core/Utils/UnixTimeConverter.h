#pragma once

#include "Platform/Json/JsonSettings.h"

namespace Tamberlis {

/// Writes a date-time as whole seconds since 1970 UTC, and reads one, in UTC, from such a number or its text.
class UnixTimeConverter : public JsonConverter {
public:
    bool CanConvert(std::type_index type) const override;
    Object ReadJson(const Json& json, std::type_index type, const Object& existing,
                    const JsonSettings& settings) const override;
    void WriteJson(JsonWriter& writer, const Object& value) const override;
};

} // namespace Tamberlis
