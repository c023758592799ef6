#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ranges>
#include <tuple>

#include "Platform/Base/ByteReader.h"
#include "Platform/Base/Geometry.h"
#include "Platform/Base/Object.h"

namespace Tamberlis::inline FileSystem {

/// A field of a saved class, which lists them all in `static constexpr std::tuple SavedFields()`. The name is part of
/// the stored format. A field that is not public is loaded but not saved.
template <class Class, class Value>
struct SavedField {
    std::string_view Name;
    Value Class::* Member;
    bool IsPublic = true;
};

/// The binary format of the local save: a record is a count of fields, each the hash of its name and a value that is
/// encoded by its declared type.
///
/// A field may be a bool, int32_t, uint32_t, uint64_t, float, double, enumeration, text, vector, quaternion, Bytes,
/// list, map or another saved class, and any of these in a Ref or std::optional. A missing text, list or map is saved
/// as an empty one.
class PersistentFileUtils {
public:
    static constexpr int32_t BINARY_MAGIC = FileMagic("TMBB");

    /// Fails when a text has more than 255 bytes, a collection more than 255 items, or Bytes more than 65,535.
    template <class T>
    static Bytes SaveToBytesBinary(const T& object) {
        Bytes bytes;
        AddField(bytes, BINARY_MAGIC);
        AddClass(bytes, object);
        return bytes;
    }

    /// False for bytes of another format, and for damaged ones, which are logged; the fields read so far then stay.
    template <class T>
    static bool LoadFromBytesBinary(T& object, ByteView bytes) {
        return Load(bytes, [&](ByteReader& reader) { LoadClass(reader, object); });
    }

    static uint32_t BKDRHash(std::string_view text);

private:
    using FieldNames = std::map<uint32_t, std::string_view>;

    /// The one field of the record that an enumeration is saved as.
    template <class Enum>
    struct EnumRecord {
        std::underlying_type_t<Enum> Value;
        static constexpr auto SavedFields() { return std::tuple{SavedField{"value__", &EnumRecord::Value}}; }
    };

    template <class T>
    static constexpr bool IsPlain =
        std::is_same_v<T, int32_t> || std::is_same_v<T, uint32_t> || std::is_same_v<T, uint64_t> ||
        std::is_same_v<T, float> || std::is_same_v<T, double> || std::is_same_v<T, Vector2> ||
        std::is_same_v<T, Vector3> ||
        requires(T quaternion) { quaternion.x + quaternion.y + quaternion.z + quaternion.w; };

    template <class T>
    static constexpr bool MayBeMissing = Detail::Optional<T> || Detail::SharedPointer<T>;

    template <class T>
    using CountOf = std::conditional_t<std::is_base_of_v<Bytes, T>, uint16_t, uint8_t>;

    static bool Load(ByteView bytes, const std::function<void(ByteReader&)>& loadRecord);
    static void AddName(FieldNames& names, std::string_view name, std::type_index type);

    template <class T>
    static void ForEachField(auto visit) {
        std::apply([&](const auto&... fields) { (visit(fields), ...); }, T::SavedFields());
    }

    /// The names by hash; two names of one hash raise a failure.
    template <class T>
    static FieldNames LoadClassFields(bool onlyPublic) {
        FieldNames names;
        ForEachField<T>([&](const auto& field) {
            if (field.IsPublic || !onlyPublic) AddName(names, field.Name, typeid(T));
        });
        return names;
    }

    template <class Count>
    static void AddCount(Bytes& bytes, size_t count) {
        if (!std::in_range<Count>(count)) throw OverflowError("A value is too long to be saved.");
        Append(bytes, BytesOf(static_cast<Count>(count)));
    }

    template <class T>
    static void AddClass(Bytes& bytes, const T& object) {
        AddCount<uint8_t>(bytes, LoadClassFields<T>(true).size());
        ForEachField<T>([&](const auto& field) {
            if (!field.IsPublic) return;
            AddField(bytes, BKDRHash(field.Name));
            AddField(bytes, object.*field.Member);
        });
    }

    template <class T>
    static void AddField(Bytes& bytes, const T& value) {
        static_assert(!std::is_same_v<T, int64_t>, "The format has no signed 64-bit integer; use uint64_t.");
        if constexpr (IsPlain<T> || std::is_same_v<T, bool>) {
            Append(bytes, BytesOf(value));
        } else if constexpr (std::is_enum_v<T>) {
            AddClass(bytes, EnumRecord<T>{static_cast<std::underlying_type_t<T>>(value)});
        } else if constexpr (MayBeMissing<T>) {
            using Held = std::remove_cvref_t<decltype(*value)>;
            if (!value && !std::ranges::range<Held>) throw NullReference();
            value ? AddField(bytes, *value) : AddField(bytes, Held());
        } else if constexpr (std::ranges::range<T>) {
            AddCount<CountOf<T>>(bytes, value.size());
            for (const auto& item : value) AddItem(bytes, item);
        } else {
            AddClass(bytes, value);
        }
    }

    template <class T>
    static void AddItem(Bytes& bytes, const T& item) {
        if constexpr (std::is_same_v<T, char> || std::is_same_v<T, uint8_t>) {
            bytes.push_back(static_cast<uint8_t>(item));
        } else if constexpr (Detail::IsInstanceOf<T, std::pair>) {
            AddItem(bytes, item.first);
            AddItem(bytes, item.second);
        } else {
            if constexpr (MayBeMissing<T>) {
                if (!item) throw NullReference();
            }
            AddField(bytes, item);
        }
    }

    template <class T>
    static void LoadClass(ByteReader& reader, T& object) {
        const FieldNames names = LoadClassFields<T>(false);
        for (int left = reader.Read<uint8_t>(); left > 0; --left) {
            const auto name = names.find(reader.Read<uint32_t>());
            // Without the field's type the values after it cannot be found.
            if (name == names.end()) throw InvalidData("A stored field is unknown.");
            ForEachField<T>([&](const auto& field) {
                if (field.Name == name->second) LoadField(reader, object.*field.Member);
            });
        }
    }

    /// A shared collection is refilled, so that it stays the same object.
    template <class T>
    static void LoadField(ByteReader& reader, T& field) {
        if constexpr (Detail::SharedPointer<T> && requires { field->begin(); }) {
            if (field) return LoadField(reader, *field);
        }
        field = Read<T>(reader);
    }

    template <class T>
    static T Read(ByteReader& reader) {
        if constexpr (IsPlain<T>) {
            return reader.Read<T>();
        } else if constexpr (std::is_same_v<T, bool>) {
            return reader.Read<uint8_t>() != 0;
        } else if constexpr (std::is_enum_v<T>) {
            return static_cast<T>(Read<EnumRecord<T>>(reader).Value);
        } else if constexpr (Detail::Optional<T>) {
            return Read<typename T::value_type>(reader);
        } else if constexpr (Detail::SharedPointer<T>) {
            return New<typename T::element_type>(Read<typename T::element_type>(reader));
        } else if constexpr (std::ranges::range<T>) {
            T items;
            for (int left = reader.Read<CountOf<T>>(); left > 0; --left) ReadItem(reader, items);
            return items;
        } else {
            T object{};
            LoadClass(reader, object);
            return object;
        }
    }

    template <class Items, class T = Items::value_type>
    static void ReadItem(ByteReader& reader, Items& items) {
        if constexpr (std::is_same_v<T, char> || std::is_same_v<T, uint8_t>) {
            items.push_back(reader.Read<T>());
        } else if constexpr (Detail::IsInstanceOf<T, std::pair>) {
            const auto key = Read<typename Items::key_type>(reader);
            items[key] = Read<typename Items::mapped_type>(reader);
        } else {
            items.push_back(Read<T>(reader));
        }
    }
};

} // namespace Tamberlis::inline FileSystem
