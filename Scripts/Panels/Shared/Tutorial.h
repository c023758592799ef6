#pragma once

#include <cstdint>

#include "Platform/Scene/Transform.h"

namespace Tamberlis::Panels {

/// What the screens do for the tutorials that run through them.
class Tutorial {
public:
    /// Whether the first-run tutorial is running.
    static bool IsOn();
    /// The present step, a row of the guide table.
    static std::uint32_t& Step();

    /// Puts the overlay's hand on the control's pivot, which for buttons and fields is their centre.
    static void PointAt(const Transform& control);
    static void ShowHand();
    static void HideHand();
    /// Opens the dialogue with the present step's lines.
    static void Speak();
};

} // namespace Tamberlis::Panels
