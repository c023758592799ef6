/*
 * Matches the keys of a JSON object to the listed members of a record and runs the Read or Write
 * of each match. The settings steer both ways: their contract resolver can leave a member out, and
 * the first converter that takes a type wins.
 */
#include "Platform/Json/JsonBinding.h"

#include <algorithm>

#include "Platform/Base/Text.h"

namespace Tamberlis {
namespace {

const JsonMember* FindMember(const List<JsonMember>& members, std::string_view key) {
    auto found = std::ranges::find(members, key, &JsonMember::Key);
    if (found == members.end()) {
        // The exact search runs first, so with members "id" and "ID" each key finds its own.
        found = std::ranges::find_if(members,
                                     [&](const auto& member) { return Text::EqualsIgnoringCase(member.Key, key); });
    }
    return found == members.end() ? nullptr : &*found;
}

} // namespace

const JsonConverter* JsonSettings::ConverterFor(std::type_index type) const {
    const auto found =
        std::ranges::find_if(Converters, [&](const auto& converter) { return converter->CanConvert(type); });
    return found == Converters.end() ? nullptr : found->get();
}

const JsonConverter& Detail::DateTimeConverter(const JsonSettings& settings) {
    if (const auto* converter = settings.ConverterFor(typeid(DateTime))) return *converter;
    throw NotSupported("These JSON settings have no converter for date-times");
}

void ReadJsonMembers(const Json& json, const List<JsonMember>& members, const JsonSettings& settings) {
    if (!json.is_object()) ThrowUnexpectedJson(json, "an object");
    for (const auto& [key, value] : json.items()) {
        const auto* member = FindMember(members, key);
        // Keys "id" and "ID" may both reach one member, which is then read twice, in the order of
        // the JSON.
        if (member && settings.ContractResolver->CreateProperty(*member).Readable) {
            member->Read(value, settings);
        }
    }
}

void WriteJsonMembers(JsonWriter& writer, const List<JsonMember>& members, const JsonSettings& settings) {
    writer.BeginObject();
    for (const auto& member : members) {
        // Key and value are left out together, since a key alone would break the JSON.
        if (!settings.ContractResolver->CreateProperty(member).Writable) continue;
        writer.Key(member.Key);
        member.Write(writer, settings);
    }
    writer.EndObject();
}

} // namespace Tamberlis
