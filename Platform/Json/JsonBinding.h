/*
 * Turns variables into JSON and back by the type they are declared with. FromJson parses a text
 * and has ReadJson fill a new value; WriteJson feeds a JsonWriter, whose text ToJson returns. Both
 * pick a branch at compile time and come back to themselves for elements, map values, optionals
 * and shared objects, while a record goes through its JsonMember list, whose Read and Write lead
 * back here too. A failure midway leaves in the target what was read before it.
 */
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/DateTime.h"
#include "Platform/Base/OrderedMap.h"
#include "Platform/Json/JsonSettings.h"

namespace Tamberlis {

/// A list that reading replaces, where a plain List is appended to.
template <class T>
struct Array : List<T> {
    using List<T>::List;
};

template <class T>
concept JsonRecord = requires(T record) { record.JsonMembers(); };

/// A holder of a value that reads and writes that value itself.
template <class T>
concept JsonHolder = requires {
    &T::ReadHeldJson;
    &T::WriteHeldJson;
};

/// Fills the members from an object: each key's member is found exactly, else ignoring case, else the key is skipped.
void ReadJsonMembers(const Json& json, const List<JsonMember>& members, const JsonSettings& settings);
/// Writes an object of the members, in their order.
void WriteJsonMembers(JsonWriter& writer, const List<JsonMember>& members, const JsonSettings& settings);

/// Fills a variable in place: a list is appended to, a map merged, a record keeps the members that the JSON lacks.
/// Null empties a collection.
template <class T>
void ReadJson(const Json& json, T& target, const JsonSettings& settings);
template <class T>
void WriteJson(JsonWriter& writer, const T& value, const JsonSettings& settings);

template <class T>
T FromJson(std::string_view text, const JsonSettings& settings = {}) {
    // Value-initialized, so members that the text lacks keep their defaults.
    T value{};
    ReadJson(ParseJson(text), value, settings);
    return value;
}

enum class JsonLayout { Compact, Indented };

template <class T>
std::string ToJson(const T& value, const JsonSettings& settings = {}, JsonLayout layout = JsonLayout::Compact) {
    JsonWriter writer;
    WriteJson(writer, value, settings);
    return layout == JsonLayout::Indented ? writer.IndentedText() : writer.Text();
}

namespace Detail {

template <class T>
concept JsonList = IsInstanceOf<T, List> || IsInstanceOf<T, Array>;
template <class T>
concept JsonMap = IsInstanceOf<T, OrderedMap>;

const JsonConverter& DateTimeConverter(const JsonSettings& settings);

template <class T>
void ReadJsonList(const Json& json, List<T>& list, const JsonSettings& settings) {
    if (!json.is_array()) ThrowUnexpectedJson(json, "an array");
    // The element is added before it is read, so a failure leaves an unfinished last element in
    // the list.
    for (const auto& element : json) ReadJson(element, list.emplace_back(), settings);
}

template <class K, class V>
void ReadJsonMap(const Json& json, OrderedMap<K, V>& map, const JsonSettings& settings) {
    if (!json.is_object()) ThrowUnexpectedJson(json, "an object");
    for (const auto& [name, element] : json.items()) {
        K key{};
        // A fresh value, so an entry of the same key is replaced whole: {"a": [2]} read into a map
        // that holds {"a": [1]} gives [2], not [1, 2].
        V value{};
        // JSON keys are texts; a map with number keys takes the number that the text holds, so "7"
        // becomes 7.
        ReadPlainJson(name, key);
        ReadJson(element, value, settings);
        map[key] = std::move(value);
    }
}

template <class T>
void ReadJsonShared(const Json& json, Ref<T>& target, const JsonSettings& settings) {
    // The declared type T picks the converter, not the type of the object now held. The converter
    // is given null as well and decides what it means.
    if (const auto* converter = settings.ConverterFor(typeid(T))) {
        target = converter->ReadJson(json, typeid(T), target, settings).template As<Ref<T>>();
    } else if (JsonRecord<T> && json.is_null()) {
        // Only a record becomes a null reference. A collection takes the branch below, where null
        // leaves it empty but present.
        target = nullptr;
    } else {
        // An object that is already there is filled in place, so others who hold it see the
        // change. An Array gets a new object instead, and the old one stays as it was for its
        // other holders.
        if (!target || IsInstanceOf<T, Array>) target = New<T>();
        ReadJson(json, *target, settings);
    }
}

template <class T>
void WriteJsonShared(JsonWriter& writer, const Ref<T>& value, const JsonSettings& settings) {
    const auto* converter = settings.ConverterFor(typeid(T));
    // Null is settled here, so the converter below is never handed an empty reference.
    if (!value) return writer.Null();
    // A converter that only reads leaves the writing to the usual form of T.
    if (converter && converter->CanWrite()) return converter->WriteJson(writer, value);
    WriteJson(writer, *value, settings);
}

template <class K, class V>
void WriteJsonMap(JsonWriter& writer, const OrderedMap<K, V>& map, const JsonSettings& settings) {
    writer.BeginObject();
    for (const auto& [key, value] : map) {
        // For the map to be read again, this text must be one that ReadPlainJson can turn back
        // into K.
        writer.Key(Object(key).ToString());
        WriteJson(writer, value, settings);
    }
    writer.EndObject();
}

} // namespace Detail

// The first branch that fits decides, so their order counts: a holder that is also a record goes
// by its own ReadHeldJson, and a Shareable that lists members is read as a record before the
// branch that refuses Shareables.
template <class T>
void ReadJson(const Json& json, T& target, const JsonSettings& settings) {
    if constexpr (Detail::IsInstanceOf<T, Ref>) {
        Detail::ReadJsonShared(json, target, settings);
    } else if constexpr (Detail::Optional<T>) {
        // The value is made anew, so an optional record does not keep the members that the JSON
        // lacks, as a plain record does.
        json.is_null() ? target.reset() : ReadJson(json, target.emplace(), settings);
    } else if constexpr (Detail::JsonList<T>) {
        json.is_null() ? target.clear() : Detail::ReadJsonList(json, target, settings);
    } else if constexpr (Detail::JsonMap<T>) {
        json.is_null() ? target.clear() : Detail::ReadJsonMap(json, target, settings);
    } else if constexpr (JsonHolder<T>) {
        target.ReadHeldJson(json, settings);
    } else if constexpr (JsonRecord<T>) {
        ReadJsonMembers(json, target.JsonMembers(), settings);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        target = Detail::DateTimeConverter(settings).ReadJson(json, typeid(T), target, settings).template As<T>();
    } else if constexpr (std::is_base_of_v<Shareable, T>) {
        // This fails at run time and not at compile time, because ReadJsonShared instantiates the
        // call even for types that only a converter reads.
        throw JsonFailure(TypeName(typeid(T)) + " has no JSON form");
    } else {
        ReadPlainJson(json, target);
    }
}

template <class T>
void WriteJson(JsonWriter& writer, const T& value, const JsonSettings& settings) {
    if constexpr (Detail::IsInstanceOf<T, Ref>) {
        Detail::WriteJsonShared(writer, value, settings);
    } else if constexpr (Detail::Optional<T>) {
        value ? WriteJson(writer, *value, settings) : writer.Null();
    } else if constexpr (Detail::JsonList<T>) {
        writer.BeginArray();
        for (const auto& element : value) WriteJson(writer, element, settings);
        writer.EndArray();
    } else if constexpr (Detail::JsonMap<T>) {
        Detail::WriteJsonMap(writer, value, settings);
    } else if constexpr (JsonHolder<T>) {
        value.WriteHeldJson(writer, settings);
    } else if constexpr (JsonRecord<T>) {
        // One list of members serves both directions, so it is not const; writing only reads through it.
        WriteJsonMembers(writer, const_cast<T&>(value).JsonMembers(), settings);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        Detail::DateTimeConverter(settings).WriteJson(writer, value);
    } else if constexpr (std::is_base_of_v<Shareable, T>) {
        throw JsonFailure(TypeName(typeid(T)) + " has no JSON form");
    } else {
        writer.Value(value);
    }
}

template <class T>
JsonMember::JsonMember(std::string_view key, T& variable, JsonConditionalAttribute condition)
    : Key(key), Condition(condition) {
    // Both functions refer to the variable itself, so a list of members is valid only while its
    // record lives and stays in place. Key, too, only views its text.
    Read = [&variable](const Json& json, const JsonSettings& settings) { ReadJson(json, variable, settings); };
    Write = [&variable](JsonWriter& writer, const JsonSettings& settings) { WriteJson(writer, variable, settings); };
}

} // namespace Tamberlis
