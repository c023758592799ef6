/*
 * Instantiates the canvas prefab, keeps the handle to its UIRoot in the run state, and answers
 * from that handle which object a panel's layer is. StartUp has to finish before GetPanelRoot is
 * called, since that goes through Root().
 */
#include "Scripts/Core/UI/UIManager.h"

#include "Platform/Base/RunState.h"
#include "Platform/Scene/Prefab.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"

namespace Tamberlis::inline UI {

void UIRoot::Describe(Fields& fields) {
    fields.Add("Widgets", Widgets).Add("Navigations", Navigations).Add("Windows", Windows);
    fields.Add("Popups", Popups).Add("Messages", Messages).Add("Systems", Systems);
}

Task<> UIManager::StartUp() {
    const auto loaded = co_await ResourceMgr::Instance().Load<Prefab>(CANVAS_PREFAB_PATH);
    // Thrown before the handle is stored, so a failed load leaves Root() as it was.
    if (!loaded.Resource) throw IOError(std::string("Cannot load ") + CANVAS_PREFAB_PATH);
    SceneObject& canvas = loaded.Resource->Instantiate();
    canvas.SetActive(true);
    canvas.KeepAcrossScenes();
    RunState<Handle<UIRoot>>() = canvas.GetComponent<UIRoot>();
}

Handle<UIRoot> UIManager::Root() {
    return RunState<Handle<UIRoot>>();
}

SceneObject& UIManager::GetPanelRoot(PanelType type) {
    switch (type) {
        case PanelType::Widget: return *Root()->Widgets;
        case PanelType::Navigation: return *Root()->Navigations;
        case PanelType::Window: return *Root()->Windows;
        case PanelType::Popup: return *Root()->Popups;
        case PanelType::Message: return *Root()->Messages;
        case PanelType::System: return *Root()->Systems;
    }
    // Reached by a value that has no case above, such as one cast from a number.
    throw ArgumentOutOfRange("type");
}

void UIManager::RemovePanel(SceneObject& panel) {
    // Hidden and detached first, because the object itself still exists until the frame ends.
    panel.SetActive(false);
    panel.SetParent(nullptr, false);
    panel.Destroy();
}

} // namespace Tamberlis::inline UI
