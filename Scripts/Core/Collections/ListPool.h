#pragma once

#include "Platform/Base/List.h"
#include "Platform/Base/Ref.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis::inline Base {

/// Idle lists that keep their capacity, so that frequent queries allocate nothing. For the main thread.
template <class T>
class ListPool {
public:
    /// An empty list: the one released last, if any.
    static Ref<List<T>> Fetch() {
        auto& idle = RunState<ListPool>().freeList;
        if (idle.empty()) return New<List<T>>();
        Ref<List<T>> list = std::move(idle.back());
        idle.pop_back();
        return list;
    }

    static void Release(Ref<List<T>> list) {
        list->clear();
        RunState<ListPool>().freeList.push_back(std::move(list));
    }

private:
    std::vector<Ref<List<T>>> freeList;
};

/// A list borrowed from the pool until it is disposed of or goes out of scope.
template <class T>
class TempList {
public:
    TempList() = default;
    TempList(TempList&&) = default;
    ~TempList() { Dispose(); }

    const T& operator[](int index) const { return (*List)[index]; }
    int Count() const { return List->Count(); }
    auto begin() const { return List->cbegin(); }
    auto end() const { return List->cend(); }

    void Dispose() {
        if (List) ListPool<T>::Release(std::exchange(List, nullptr));
    }

    /// For the producer to fill.
    Ref<Tamberlis::List<T>> List = ListPool<T>::Fetch();
};

} // namespace Tamberlis::inline Base
