#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Scene/FieldText.h"
#include "Platform/Scene/LayoutElement.h"

namespace Tamberlis {

/// A struct with a Describe of its own. A layout writes it, or each item of a list of them, as a child element that has
/// the field's name.
template <class T>
concept Record = requires(T& record, Fields& fields) { record.Describe(fields); };

/// The layout fields of one component. Naming a field here is all it takes to have it read and copied:
///
///     void Describe(Fields& fields) override { fields.Add("speed", speed).Add("target", target); }
class Fields {
public:
    using Reader = std::function<void(std::string_view text, SceneObject& owner)>;

    /// For the types of FieldText.h, and records.
    template <class T>
    Fields& Add(std::string_view name, T& value) {
        Field& field = fields.emplace_back(name, &value, &Copy<T>);
        if constexpr (requires(SceneObject& owner) { ReadField(value, name, owner); }) {
            field.Read = [&value](std::string_view text, SceneObject& owner) { ReadField(value, text, owner); };
        } else {
            field.ReadElement = &ReadRecord<T>;
        }
        return *this;
    }

    /// An enumeration that is written as its number, or as the word at that position.
    template <class T>
    Fields& Add(std::string_view name, T& value, List<std::string_view> words) {
        fields.emplace_back(name, &value, &Copy<T>, [&value, words](std::string_view text, SceneObject&) {
            value = static_cast<T>(ReadChoice(text, words));
        });
        return *this;
    }

    /// A value that is copied but that no layout sets.
    template <class T>
    Fields& Keep(T& value) {
        fields.emplace_back("", &value, &Copy<T>);
        return *this;
    }

    /// An attribute that only sets other fields.
    Fields& Shorthand(std::string_view name, Reader read) {
        fields.emplace_back(name, nullptr, nullptr, std::move(read));
        return *this;
    }

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    List<std::string_view> Names() const;
    /// Reads one attribute of the element and tells whether it names a field. These throw LayoutError.
    bool Read(const LayoutElement& element, const LayoutElement::Attribute& attribute, SceneObject& owner) const;
    /// Reads all attributes and children of the element.
    void ReadAll(const LayoutElement& element, SceneObject& owner) const;
    /// Takes the values of another object of the same class.
    void CopyFrom(const Fields& original, const CopyMap& copies) const;

    template <class T>
    static Fields Of(T& described) {
        Fields fields;
        described.Describe(fields);
        return fields;
    }

private:
    struct Field {
        std::string_view Name;
        void* Value;
        void (*Copy)(void* to, const void* from, const CopyMap&);
        Reader Read;
        void (*ReadElement)(void* value, const LayoutElement&, SceneObject&);
    };

    const Field* Find(std::string_view name) const;
    void ReadChild(const LayoutElement& child, SceneObject& owner) const;
    static int ReadChoice(std::string_view text, const List<std::string_view>& words);

    template <class T>
    static void ReadRecord(void* value, const LayoutElement& element, SceneObject& owner) {
        if constexpr (Record<T>) {
            Of(*static_cast<T*>(value)).ReadAll(element, owner);
        } else {
            Of(static_cast<T*>(value)->emplace_back()).ReadAll(element, owner);
        }
    }

    template <class T>
    static void Copy(void* to, const void* from, const CopyMap& copies) {
        Remap(*static_cast<T*>(to) = *static_cast<const T*>(from), copies);
    }

    template <class T>
    static void Remap(T& value, const CopyMap& copies) {
        if constexpr (Record<T>) Of(value).CopyFrom(Of(value), copies);
    }
    template <class T>
    static void Remap(Handle<T>& handle, const CopyMap& copies) {
        if (const auto copy = copies.find(handle.Get()); copy != copies.end()) handle = dynamic_cast<T*>(copy->second);
    }
    template <class T>
    static void Remap(List<T>& items, const CopyMap& copies) {
        for (T& item : items) Remap(item, copies);
    }

    std::vector<Field> fields;
};

} // namespace Tamberlis
