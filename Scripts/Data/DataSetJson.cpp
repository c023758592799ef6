/*
 * Connects data sets to the JSON binding: the converter finds or makes the set to fill, the
 * resolver turns each member's rule into read and write permission, and the settings carry both.
 */
#include "Scripts/Data/DataSetJson.h"

#include "Scripts/Core/Utils/UnixTimeConverter.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

const Ref<DataSetJsonConverter>& DataSetJsonConverter::Instance() {
    static const auto instance = New<DataSetJsonConverter>();
    return instance;
}

bool DataSetJsonConverter::CanConvert(std::type_index type) const {
    // IDataSet itself is accepted although the factory cannot make one, so reading it needs an
    // existing set.
    return type == typeid(IDataSet) || DataSetFactory::IsRegistered(type);
}

Object DataSetJsonConverter::ReadJson(const Json& json, std::type_index type, const Object& existing,
                                      const JsonSettings& settings) const {
    const auto set = existing.HasValue() ? existing.As<Ref<IDataSet>>() : DataSetFactory::Instantiate(type);
    const auto target = set.TryAs<JsonDataSet>();
    // Registered sets that are not a JsonDataSet, such as AwardDataSet, pass CanConvert and end
    // here.
    if (!target) throw JsonFailure(TypeName(type) + " has no JSON form");
    ReadJsonMembers(json, target->JsonMembers(), settings);
    return target;
}

const Ref<DataSetJsonContractResolver>& DataSetJsonContractResolver::Instance() {
    static const auto instance = New<DataSetJsonContractResolver>();
    return instance;
}

JsonProperty DataSetJsonContractResolver::CreateProperty(const JsonMember& member) const {
    return {.Writable = member.Condition.ShouldSerialize, .Readable = member.Condition.ShouldDeserialize};
}

JsonSettings MakeDataSetJsonSettings() {
    // The resolver and the converter are shared by all settings made here, while each call gets
    // its own UnixTimeConverter.
    return {DataSetJsonContractResolver::Instance(), {DataSetJsonConverter::Instance(), New<UnixTimeConverter>()}};
}

} // namespace Tamberlis::inline Data
