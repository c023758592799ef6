#pragma once

#include "Platform/Scene/Fields.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Core/UI/PanelConfig.h"

namespace Tamberlis::inline UI {

/// On the canvas: the object under which the screens of each layer lie.
struct UIRoot : Component {
    Handle<SceneObject> Widgets, Navigations, Windows, Popups, Messages, Systems;

    void Describe(Fields& fields) override;
};

/// Owns the canvas.
class UIManager {
public:
    static constexpr const char* CANVAS_PREFAB_PATH = "Res/Prefabs/UI/Canvas.prefab";

    /// Creates the canvas, which outlives every change of scene.
    static Task<> StartUp();
    /// None before the start-up.
    static Handle<UIRoot> Root();
    static SceneObject& GetPanelRoot(PanelType type);
    /// Takes a screen's object off the canvas now, and destroys it at the end of the frame.
    static void RemovePanel(SceneObject& panel);
};

} // namespace Tamberlis::inline UI
