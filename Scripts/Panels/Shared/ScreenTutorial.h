#pragma once

#include <cstdint>

#include "Platform/Scene/Transform.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::Panels {

/// The short tutorials that single screens run, once on a device and outside the first-run tutorial.
class ScreenTutorial {
public:
    static bool IsOn();
    static void Begin(std::uint32_t step);
    /// Also closes the overlay.
    static void End();

    /// Opens the overlay with its hand on the control, which is scrolled into view.
    static Task<> Lead(Handle<Transform> control);
    /// Opens the dialogue with the remark of that number.
    static void Say(int remark);
};

} // namespace Tamberlis::Panels
