#pragma once

#include <utility>

#include "Platform/Base/Ref.h"

namespace Tamberlis::inline Base {

/// An object that lends a RecyclePool the link with which it is kept.
template <class T>
class IRecyclePoolNode {
public:
    virtual ~IRecyclePoolNode() = default;
    virtual Ref<T>& NextNode() = 0;
};

/// A stack of idle objects that allocates nothing. It does not reset what it holds.
template <class T>
class RecyclePool {
public:
    int Size() const { return size; }

    bool TryPop(Ref<T>& item) {
        item = root;
        if (!item) return false;
        root = std::exchange(item->NextNode(), nullptr);
        --size;
        return true;
    }

    void Recycle(Ref<T> item) {
        item->NextNode() = std::move(root);
        root = std::move(item);
        ++size;
    }

private:
    int size = 0;
    Ref<T> root;
};

} // namespace Tamberlis::inline Base
