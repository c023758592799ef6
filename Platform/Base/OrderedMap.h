/*
 * Keeps the entries in a linked list, which holds the order, and a sorted index from each key to
 * its list node, which makes lookup logarithmic. Both must always hold the same keys, so every
 * change goes through members that update the two together. List nodes do not move when others
 * come or go, which is what keeps the stored iterators valid. Key needs an ordering for std::map.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "Platform/Base/Failure.h"
#include "Platform/Base/List.h"

namespace Tamberlis {

/// A map that is walked in the order of insertion. References to its values last until they are removed.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = std::list<value_type>::iterator;
    using const_iterator = std::list<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> items) {
        for (const auto& [key, value] : items) Add(key, value);
    }
    // Copying the index would leave its iterators pointing into the other map's list, so both are
    // built anew by Add.
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other) Add(key, value);
    }
    OrderedMap(OrderedMap&&) = default;
    // Taking the argument by value serves copy and move assignment alike, and assigning a map to
    // itself is harmless. Swapping lists keeps iterators to their elements valid, so the index
    // still fits.
    OrderedMap& operator=(OrderedMap other) {
        entries.swap(other.entries);
        index.swap(other.index);
        return *this;
    }

    int Count() const { return static_cast<int>(entries.size()); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    bool Contains(const Key& key) const { return index.contains(key); }

    /// The key's value, or null.
    Value* Find(const Key& key) { return Lookup(key); }
    const Value* Find(const Key& key) const { return Lookup(key); }

    /// The key's value; throws KeyNotFound.
    Value& At(const Key& key) { return Required(key); }
    const Value& At(const Key& key) const { return Required(key); }

    // Returns a copy and, unlike operator[], never adds the key.
    Value ValueOr(const Key& key, Value fallback = {}) const {
        const Value* value = Lookup(key);
        return value ? *value : fallback;
    }

    /// The key's value, appended empty when the key is new.
    Value& operator[](const Key& key) {
        Value* value = Lookup(key);
        return value ? *value : Add(key, Value{});
    }

    /// Appends a new key; throws ArgumentError for one that is there.
    Value& Add(const Key& key, Value value) {
        // Checked before the list is touched, as the list itself would accept a duplicate.
        if (Contains(key)) throw ArgumentError("The key is already in the map: " + Describe(key));
        const auto entry = entries.emplace(entries.end(), key, std::move(value));
        index.emplace(key, entry);
        return entry->second;
    }

    /// Removes the key and tells whether it was there.
    bool Remove(const Key& key) {
        // Taking the node out of the index keeps its iterator at hand for erasing the list entry,
        // with a single search. The key is not read after that, so it may be a reference to the
        // entry's own key.
        const auto node = index.extract(key);
        if (node) entries.erase(node.mapped());
        return !node.empty();
    }

    void clear() {
        index.clear();
        entries.clear();
    }

    List<Key> Keys() const {
        List<Key> keys;
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }
    List<Value> Values() const {
        List<Value> values;
        for (const auto& entry : entries) values.push_back(entry.second);
        return values;
    }

    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

private:
    // Gives a mutable pointer even from a const map, because the index stores non-const iterators.
    // The public const overloads add the const again.
    Value* Lookup(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    Value& Required(const Key& key) const {
        if (Value* value = Lookup(key)) return *value;
        throw KeyNotFound(Describe(key));
    }

    // Serves only the texts of exceptions. Keys that are neither text nor integers show as "?", so
    // that any key type compiles.
    static std::string Describe(const Key& key) {
        if constexpr (std::is_convertible_v<Key, std::string>)
            return key;
        else if constexpr (std::is_integral_v<Key>)
            return std::to_string(key);
        else
            return "?";
    }

    std::list<value_type> entries;
    std::map<Key, iterator> index;
};

} // namespace Tamberlis
