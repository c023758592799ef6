#pragma once

#include <exception>

#include "Platform/Base/Console.h"
#include "Platform/Base/Failure.h"

namespace Tamberlis {

/// For a handler that carries on: reports the failure being handled on the console, but lets a cancellation pass.
inline void ReportUnlessCanceled() {
    try {
        throw;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const Failure&) {
        Console::Unobserved(std::current_exception());
    }
}

} // namespace Tamberlis
