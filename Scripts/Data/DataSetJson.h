#pragma once

#include "Platform/Json/JsonBinding.h"

namespace Tamberlis::inline Data {

/// Reads a data set: the one that is there is filled in place, and any other comes from the factory.
class DataSetJsonConverter : public JsonConverter {
public:
    static const Ref<DataSetJsonConverter>& Instance();

    bool CanConvert(std::type_index type) const override;
    Object ReadJson(const Json& json, std::type_index type, const Object& existing,
                    const JsonSettings& settings) const override;
    bool CanWrite() const override { return false; }
    void WriteJson(JsonWriter&, const Object&) const override { throw NotSupported(); }
};

/// Leaves a member out in the direction that its JsonConditionalAttribute forbids.
class DataSetJsonContractResolver : public JsonContractResolver {
public:
    static const Ref<DataSetJsonContractResolver>& Instance();

    JsonProperty CreateProperty(const JsonMember& member) const override;
};

/// New settings for JSON that carries data sets: the two above, and date-times as Unix seconds.
JsonSettings MakeDataSetJsonSettings();

} // namespace Tamberlis::inline Data
