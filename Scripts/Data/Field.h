#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Json/JsonBinding.h"
#include "Scripts/Core/UIBind/Member.h"

namespace Tamberlis::inline Data {

template <class T>
using SharedList = Ref<List<T>>;
template <class T>
using SharedArray = Ref<Array<T>>;
template <class Key, class Value>
using SharedMap = Ref<OrderedMap<Key, Value>>;

/// The list under the key, which is made when it is missing.
template <class Key, class T>
List<T>& ListUnder(OrderedMap<Key, SharedList<T>>& lists, const Key& key) {
    auto& list = lists[key];
    if (!list) list = New<List<T>>();
    return *list;
}

/// A member of one of the user's data sets. A collection starts empty, not null; a nested set starts null.
template <class T>
class Field : public Member<T> {
public:
    Field(DataSet* owner, std::string_view name) : Member<T>(owner, name, Initial()) {}
    using Member<T>::operator=;
    Field& operator=(const Field&) = default;

private:
    static T Initial() {
        if constexpr (Detail::SharedPointer<T> && !Detail::SharedPolymorphic<T>) return New<typename T::element_type>();
        return {};
    }
};

/// A data set that has a JSON form: its JsonFields, in the order in which they are declared.
class JsonDataSet : public DataSet {
public:
    const List<JsonMember>& JsonMembers() { return jsonMembers; }

private:
    template <class T>
    friend class JsonField;

    List<JsonMember> jsonMembers;
};

/// The rule of a member that is read from the server and never sent back.
inline constexpr JsonConditionalAttribute ReadOnly{.ShouldSerialize = false};

/// A field with a JSON key, which is its name unless another is given. Reading it from JSON announces nothing.
///
///     JsonField<DateTime> Time{this, "Time", "t", ReadOnly};
template <class T>
class JsonField : public Field<T> {
public:
    JsonField(JsonDataSet* owner, std::string_view name, JsonConditionalAttribute rule = {})
        : JsonField(owner, name, name, rule) {}
    JsonField(JsonDataSet* owner, std::string_view name, std::string_view key, JsonConditionalAttribute rule = {})
        : Field<T>(owner, name) {
        owner->jsonMembers.emplace_back(key, *this, rule);
    }
    using Field<T>::operator=;
    JsonField& operator=(const JsonField&) = default;

    void ReadHeldJson(const Json& json, const JsonSettings& settings) {
        if (std::is_same_v<T, std::string> && json.is_null()) return this->StoreNone();
        T held = (*this)();
        ReadJson(json, held, settings);
        this->Store(std::move(held));
    }

    void WriteHeldJson(JsonWriter& writer, const JsonSettings& settings) const {
        if constexpr (std::is_same_v<T, std::string>) {
            if (this->IsNone()) return writer.Null();
        }
        WriteJson(writer, (*this)(), settings);
    }
};

} // namespace Tamberlis::inline Data
