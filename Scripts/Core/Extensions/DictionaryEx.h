#pragma once

#include <algorithm>

#include "Platform/Base/Failure.h"

namespace Tamberlis::inline Extend {

/// Operations on a standard map or an OrderedMap.
class DictionaryEx {
public:
    template <class Map>
    static Map::mapped_type GetValueOrDefault(const Map& map, const Map::key_type& key,
                                              Map::mapped_type defaultValue = {}) {
        const auto* value = Find(map, key);
        return value ? *value : defaultValue;
    }

    /// Stores a new key; one that is there raises ArgumentError.
    template <class Map>
    static void Add(Map& map, const Map::key_type& key, Map::mapped_type value) {
        if (!SetDefaultIfNotExists(map, key, std::move(value)))
            throw ArgumentError("The key is already in the map: " + key);
    }

    /// Stores the value unless the key is there, and tells whether it did.
    template <class Map>
    static bool SetDefaultIfNotExists(Map& map, const Map::key_type& key, Map::mapped_type defaultValue) {
        if (Find(map, key)) return false;
        map[key] = std::move(defaultValue);
        return true;
    }

    template <class Map>
    static Map::mapped_type& GetExistValueOrCreate(Map& map, const Map::key_type& key) {
        return map[key];
    }

    template <class Map>
    static void AddKeyListValue(Map& map, const Map::key_type& key, Map::mapped_type::value_type value) {
        map[key].push_back(std::move(value));
    }

    /// Removes the first such value from the key's list, and the key with its last.
    template <class Map>
    static void RemoveKeyListValue(Map& map, const Map::key_type& key, const Map::mapped_type::value_type& value) {
        if (!Find(map, key) || !map[key].Remove(value) || !map[key].empty()) return;
        if constexpr (requires { map.Remove(key); }) {
            map.Remove(key);
        } else {
            map.erase(key);
        }
    }

    template <class Map>
    static void AddKeyHashSetValue(Map& map, const Map::key_type& key, Map::mapped_type::value_type value) {
        map[key].insert(std::move(value));
    }

    template <class Map, class Inner = Map::mapped_type>
    static void AddKeyDictSetValue(Map& map, const Map::key_type& key, const Inner::key_type& innerKey,
                                   Inner::mapped_type value) {
        map[key][innerKey] = std::move(value);
    }

private:
    template <class Map>
    static const Map::mapped_type* Find(const Map& map, const Map::key_type& key) {
        if constexpr (requires { map.Find(key); }) {
            return map.Find(key);
        } else {
            const auto found = map.find(key);
            return found == map.end() ? nullptr : &found->second;
        }
    }
};

} // namespace Tamberlis::inline Extend
