#pragma once

#include <algorithm>
#include <concepts>
#include <list>
#include <mutex>
#include <span>

#include "Platform/Base/Failure.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis::inline Base {

template <class T>
class ReentrantLinkedList;

/// A place in a ReentrantLinkedList. It stays usable after its removal, but then has no list and no neighbours.
template <class T>
class ReentrantLinkedListNode {
    using Node = Ref<ReentrantLinkedListNode>;

public:
    explicit ReentrantLinkedListNode(T value) : Value(std::move(value)) {}

    ReentrantLinkedList<T>* List() const { return list; }
    Node Next() const { return list && std::next(place) != list->nodes.end() ? *std::next(place) : nullptr; }
    Node Previous() const { return list && place != list->nodes.begin() ? *std::prev(place) : nullptr; }

    T Value;

private:
    friend ReentrantLinkedList<T>;

    void Invalidate() { list = nullptr; }

    ReentrantLinkedList<T>* list = nullptr;
    std::list<Node>::iterator place;
    /// Rises along the list, which tells an enumeration where a removed node stood.
    int64_t rank = 0;
};

/// A list that may be changed while it is enumerated. An enumeration visits once each item that is in the list when
/// its turn comes, those appended meanwhile included.
template <class T>
class ReentrantLinkedList {
public:
    using Node = Ref<ReentrantLinkedListNode<T>>;

    class Enumerator {
    public:
        explicit Enumerator(const ReentrantLinkedList& list) : list(list) {}

        T Current() const { return node ? node->Value : T(); }

        bool MoveNext() {
            if (std::exchange(first, false)) {
                node = list.nodes.empty() ? nullptr : list.nodes.front();
            } else if (node) {
                node = list.After(node);
            }
            return node != nullptr;
        }

        void Reset() {
            node = nullptr;
            first = true;
        }

    private:
        const ReentrantLinkedList& list;
        Node node;
        bool first = true;
    };

    ReentrantLinkedList() = default;
    ~ReentrantLinkedList() { Clear(); }

    int Count() const { return static_cast<int>(nodes.size()); }
    bool IsReadOnly() const { return false; }
    bool IsSynchronized() const { return false; }
    /// For callers that share the list between threads; the list itself never locks it.
    std::mutex& SyncRoot() const { return syncRoot; }

    T First() const { return nodes.empty() ? T() : nodes.front()->Value; }
    T Last() const { return nodes.empty() ? T() : nodes.back()->Value; }
    Enumerator GetEnumerator() const { return Enumerator(*this); }

    void Add(T item) { AddLast(std::move(item)); }
    void AddLast(T item) { Insert(nodes.end(), std::move(item), ++highestRank); }
    void AddFirst(T item) { Insert(nodes.begin(), std::move(item), --lowestRank); }

    bool Contains(const T& item) const { return Find(item) != nullptr; }

    Node Find(const T& item) const {
        return Find([&](const T& other) { return other == item; });
    }

    Node Find(std::predicate<const T&> auto matches) const {
        auto found = std::ranges::find_if(nodes, [&](const Node& node) { return matches(node->Value); });
        return found == nodes.end() ? nullptr : *found;
    }

    bool Remove(const T& item) { return Remove(Find(item)); }

    /// False for no node, or one that is not in this list.
    bool Remove(Node node) {
        if (!node || node->list != this) return false;
        node->Invalidate();
        nodes.erase(node->place);
        return true;
    }

    void Clear() {
        for (const Node& node : nodes) node->Invalidate();
        std::exchange(nodes, {});
    }

    void CopyTo(std::span<T> array, int arrayIndex) const {
        if (arrayIndex < 0 || arrayIndex > std::ssize(array)) {
            throw ArgumentOutOfRange("arrayIndex", "IndexOutOfRange " + std::to_string(arrayIndex));
        }
        if (std::ssize(array) - arrayIndex < Count()) throw ArgumentError("InsufficientSpace");
        for (const Node& node : nodes) array[arrayIndex++] = node->Value;
    }

private:
    friend ReentrantLinkedListNode<T>;

    void Insert(std::list<Node>::iterator before, T item, int64_t rank) {
        Node node = New<ReentrantLinkedListNode<T>>(std::move(item));
        node->list = this;
        node->rank = rank;
        node->place = nodes.insert(before, node);
    }

    Node After(const Node& node) const {
        if (node->list) return node->Next();
        auto found = std::ranges::find_if(nodes, [&](const Node& other) { return other->rank > node->rank; });
        return found == nodes.end() ? nullptr : *found;
    }

    std::list<Node> nodes;
    int64_t lowestRank = 0;
    int64_t highestRank = 0;
    mutable std::mutex syncRoot;
};

} // namespace Tamberlis::inline Base
