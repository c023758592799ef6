#pragma once

#include <cstdint>

#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Panels/MainPage/ItemPages.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// Food, cleaning items and toys: their info card, their use by dragging, and the particles that follow.
class CatCare {
public:
    CatCare(ModelOf<MainPageDataSet> view, const ItemPages& pages) : view(std::move(view)), pages(pages) {}

    void ShowItemTips(std::uint32_t itemId);

    void DragBeginEvent(const PanelEvent& event);
    void DragEvent(const PanelEvent& event);
    /// Uses the item, wherever it is let go.
    void DragEndEvent(const PanelEvent& event);
    /// Calls the drag off if the list no longer holds its item where it began.
    void CheckDrag();

    /// Scatters the item's particles around the cat.
    void CatSpineParticle(std::uint32_t itemId);
    /// Sends them to their gauge.
    void CatSpineParticleMove();

private:
    void BtnUseItem(int index);

    ModelOf<MainPageDataSet> view;
    const ItemPages& pages;
    int draggedIndex = 0;
    std::uint32_t draggedItem = 0;
    ItemKind particleKind{};
};

} // namespace Tamberlis::Panels
