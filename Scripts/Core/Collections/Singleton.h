#pragma once

#include "Platform/Base/Failure.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis::inline Base {

/// The base of a class T of which a run has one object, made at its first use.
template <class T>
class Singleton {
public:
    static T& Instance() { return RunState<Slot>().Value; }

    Singleton(const Singleton&) = delete;

protected:
    Singleton() {
        if (!std::exchange(RunState<Permit>().Granted, false)) throw InvalidOperation("one instance only");
    }

private:
    struct Permit {
        bool Granted = false;
    };

    struct Slot {
        bool Permitted = RunState<Permit>().Granted = true;
        T Value;
    };
};

} // namespace Tamberlis::inline Base
