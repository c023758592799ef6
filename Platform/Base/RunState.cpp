#include "Platform/Base/RunState.h"

#include <utility>
#include <vector>

namespace Tamberlis {
namespace {

std::vector<std::function<void()>>& Releases() {
    // Never destroyed, so that a program may end without ending its run.
    static auto* releases = new std::vector<std::function<void()>>();
    return *releases;
}

std::function<void()> TakeYoungest() {
    const std::lock_guard lock(Detail::RunStateMutex());
    if (Releases().empty()) return nullptr;
    auto release = std::move(Releases().back());
    Releases().pop_back();
    return release;
}

} // namespace

std::recursive_mutex& Detail::RunStateMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void Detail::AtEndOfRun(std::function<void()> release) {
    Releases().push_back(std::move(release));
}

void ResetRunState() {
    // A destructor may use, and so make anew, a state that is already gone; that one is released in turn.
    while (const auto release = TakeYoungest()) release();
}

} // namespace Tamberlis
