/*
 * A thin layer over std::vector that swaps its unsigned, unchecked access for signed, checked
 * access. Indexing, front, back and RemoveAt all pass through Checked, which relies on HasIndex,
 * while Insert has its own test because it allows one position more. These members hide the
 * vector's own and do not override them, so calls made through a std::vector reference keep the
 * standard behaviour.
 */
#pragma once

#include <algorithm>
#include <concepts>
#include <utility>
#include <vector>

#include "Platform/Base/Failure.h"

namespace Tamberlis {

/// A std::vector with signed positions, all of them checked: a bad one throws IndexOutOfRange.
template <class T>
class List : public std::vector<T> {
    using Vector = std::vector<T>;

public:
    using Vector::Vector;
    List() = default;
    List(Vector items) : Vector(std::move(items)) {}

    int Count() const { return static_cast<int>(this->size()); }
    bool HasIndex(std::integral auto index) const {
        // The cmp functions compare by mathematical value. A plain comparison would turn -1 into a
        // huge unsigned number.
        return std::cmp_greater_equal(index, 0) && std::cmp_less(index, this->size());
    }

    decltype(auto) operator[](std::integral auto index) { return Vector::operator[](Checked(index)); }
    decltype(auto) operator[](std::integral auto index) const { return Vector::operator[](Checked(index)); }
    decltype(auto) front() { return (*this)[0]; }
    decltype(auto) front() const { return (*this)[0]; }
    // On an empty list this asks for position -1, so it throws like any other bad index.
    decltype(auto) back() { return (*this)[Count() - 1]; }
    decltype(auto) back() const { return (*this)[Count() - 1]; }

    /// The position of the first equal item, or -1.
    int IndexOf(const T& item) const {
        // Needs == on T, but only once a caller uses it, so lists of items without == still
        // compile.
        const auto found = std::find(this->begin(), this->end(), item);
        return found == this->end() ? -1 : static_cast<int>(found - this->begin());
    }
    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void Insert(int index, T item) {
        // Count() itself is allowed here and appends.
        if (index < 0 || index > Count()) throw IndexOutOfRange();
        this->insert(this->begin() + index, std::move(item));
    }
    void RemoveAt(int index) { this->erase(this->begin() + Checked(index)); }

    /// Removes the first equal item and tells whether there was one.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

private:
    std::size_t Checked(std::integral auto index) const {
        if (!HasIndex(index)) throw IndexOutOfRange();
        return static_cast<std::size_t>(index);
    }
};

} // namespace Tamberlis
