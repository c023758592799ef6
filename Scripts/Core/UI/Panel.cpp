#include "Scripts/Core/UI/Panel.h"

#include "Scripts/Core/UI/PanelManager.h"

namespace Tamberlis::inline UI {

void Panel<>::Close() {
    PanelManager::Close(config.PanelId);
}

void Panel<>::Reveal(const Object& param) {
    if (isShow) return;
    Owner().SetActive(true);
    Owner().SetAsLastSibling();
    isShow = true;
    OnShow(param);
}

void Panel<>::Hide() {
    // Deactivation ends the editing of a field, whose handler may close the screen in turn.
    if (!std::exchange(isShow, false)) return;
    Owner().SetActive(false);
    dataEventSet.Dispose();
    OnClose();
}

void Panel<>::OnDestroy() {
    BasePanel::OnDestroy();
    OnSceneObjectDestroyed();
}

} // namespace Tamberlis::inline UI
