#pragma once

#include <utility>

#include "Platform/Base/Delegate.h"
#include "Platform/Base/List.h"

namespace Tamberlis {

/// The listeners of one notice. Changes made while they are being told count from the next time on.
template <class... Args>
class Listeners {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(Listener listener) { listeners.push_back(std::move(listener)); }
    void Remove(const Listener& listener) { listeners.Remove(listener); }
    void Invoke(Args... args) const {
        for (const Listener& listener : List<Listener>(listeners)) listener(args...);
    }

private:
    List<Listener> listeners;
};

} // namespace Tamberlis
