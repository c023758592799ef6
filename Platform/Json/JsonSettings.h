#pragma once

#include <functional>
#include <string_view>
#include <typeindex>

#include "Platform/Base/List.h"
#include "Platform/Base/Object.h"
#include "Platform/Base/Ref.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/JsonWriter.h"

namespace Tamberlis {

struct JsonSettings;

/// Marks a member that travels one way only. It takes a contract resolver to honour it.
struct JsonConditionalAttribute {
    bool ShouldSerialize = true;
    bool ShouldDeserialize = true;
};

/// A variable of a record and its key. A record takes part in JSON by listing these in a method `JsonMembers()`.
struct JsonMember {
    template <class T>
    JsonMember(std::string_view key, T& variable, JsonConditionalAttribute condition = {});

    std::string_view Key;
    JsonConditionalAttribute Condition;
    std::function<void(const Json&, const JsonSettings&)> Read;
    std::function<void(JsonWriter&, const JsonSettings&)> Write;
};

/// How a member is treated.
struct JsonProperty {
    bool Writable = true;
    bool Readable = true;
};

/// Decides which members are written and read: unless overridden, all.
class JsonContractResolver {
public:
    virtual ~JsonContractResolver() = default;
    virtual JsonProperty CreateProperty(const JsonMember&) const { return {}; }
};

/// Takes over the reading, and perhaps the writing, of date-times or of shared objects of some declared types.
class JsonConverter {
public:
    virtual ~JsonConverter() = default;

    virtual bool CanConvert(std::type_index type) const = 0;
    /// The value to store; `existing` is what its place holds now.
    virtual Object ReadJson(const Json& json, std::type_index type, const Object& existing,
                            const JsonSettings& settings) const = 0;
    virtual bool CanWrite() const { return true; }
    virtual void WriteJson(JsonWriter& writer, const Object& value) const = 0;
};

/// The rules of a reading or writing. Texts that look like dates always stay texts.
struct JsonSettings {
    Ref<JsonContractResolver> ContractResolver = New<JsonContractResolver>();
    List<Ref<JsonConverter>> Converters;

    /// The first converter that takes the type, or null.
    const JsonConverter* ConverterFor(std::type_index type) const;
};

} // namespace Tamberlis
