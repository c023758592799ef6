#pragma once

#include <functional>

#include "Platform/Base/Ref.h"

namespace Tamberlis::Panels {

/// How a part of a screen reaches the screen's view model, which is made later than the part: `Keypad keypad{DataSet}`.
template <class T>
class ModelOf {
public:
    template <class Derived>
    ModelOf(const Ref<Derived>& dataSet) : find([&dataSet]() -> T& { return *dataSet; }) {}
    template <class Derived>
    ModelOf(const ModelOf<Derived>& other) : find([other]() -> T& { return *other; }) {}

    T& operator*() const { return find(); }
    T* operator->() const { return &find(); }

private:
    std::function<T&()> find;
};

} // namespace Tamberlis::Panels
