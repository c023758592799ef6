#pragma once

#include <deque>
#include <map>
#include <unordered_map>

#include "Platform/Base/List.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis::inline Base {

/// Several values to a key, in the order added. The lists that it hands out stay its own: once their key is gone they
/// are emptied and may serve another.
template <class T, class K, class Map = std::unordered_map<T, Ref<List<K>>>>
class MultiDictionary {
public:
    using Values = Ref<List<K>>;

    int Count() const { return static_cast<int>(dictionary.size()); }
    bool ContainsKey(const T& key) const { return dictionary.contains(key); }
    bool Contains(const T& key, const K& value) const { return ContainsKey(key) && (*this)[key]->Contains(value); }
    Map& GetDictionary() { return dictionary; }

    /// The map's own list, or none.
    Values operator[](const T& key) const { return ContainsKey(key) ? dictionary.at(key) : nullptr; }

    List<K> GetAll(const T& key) const { return ContainsKey(key) ? *(*this)[key] : List<K>(); }

    K GetOne(const T& key) const {
        Values values = (*this)[key];
        return values && !values->empty() ? values->front() : K();
    }

    List<T> Keys() const {
        List<T> keys;
        for (const auto& entry : dictionary) keys.push_back(entry.first);
        return keys;
    }

    std::pair<T, Values> First() const {
        if (dictionary.empty()) throw InvalidOperation("The map has no elements.");
        return *dictionary.begin();
    }

    void Add(const T& key, K value) {
        Values& values = dictionary[key];
        if (!values) values = FetchList();
        values->push_back(std::move(value));
    }

    /// Removes the first such value, and the key with its last.
    bool Remove(const T& key, const K& value) {
        Values values = (*this)[key];
        if (!values || !values->Remove(value)) return false;
        if (values->empty()) Remove(key);
        return true;
    }

    bool Remove(const T& key) {
        if (Values values = (*this)[key]) RecycleList(values);
        return dictionary.erase(key) > 0;
    }

    void Clear() {
        for (const auto& entry : dictionary) RecycleList(entry.second);
        dictionary.clear();
    }

    Values FetchList() {
        if (queue.empty()) return New<List<K>>();
        Values values = queue.front();
        queue.pop_front();
        return values;
    }

    void RecycleList(Values values) {
        if (queue.size() >= MostIdleLists) return;
        values->clear();
        queue.push_back(std::move(values));
    }

private:
    static constexpr size_t MostIdleLists = 101;

    Map dictionary;
    std::deque<Values> queue;
};

/// A MultiDictionary whose keys ascend.
template <class T, class K>
class SortedMultiDictionary : public MultiDictionary<T, K, std::map<T, Ref<List<K>>>> {
public:
    T FirstKey() const { return this->First().first; }

    /// Lists handed out before keep their values.
    void Clear() { this->GetDictionary().clear(); }
};

} // namespace Tamberlis::inline Base
