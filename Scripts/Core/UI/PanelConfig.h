#pragma once

#include "Scripts/Core/Reflection/ClassInfo.h"

namespace Tamberlis::inline UI {

/// The layers of the canvas, from back to front.
enum class PanelType { Widget = 1, Navigation, Window, Popup, Message, System };

enum class PanelLifespan {
    /// Destroyed when too many screens have been closed after it.
    Dynamic = 1,
    Scene,
    Static,
    Default = Scene
};

struct PanelConfig {
    int PanelId = 0;
    UI::PanelType PanelType = PanelType::Widget;
    UI::PanelLifespan PanelLifespan = PanelLifespan::Dynamic;
};

/// Marks a class as a screen, for the panel manager to find.
struct PanelConfigAttribute : BaseAttribute {
    explicit PanelConfigAttribute(UI::PanelConfig config) : PanelConfig(config) {}

    const UI::PanelConfig PanelConfig;
};

} // namespace Tamberlis::inline UI
