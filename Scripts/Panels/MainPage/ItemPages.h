#pragma once

#include <cstdint>

#include "Platform/Scene/Listeners.h"
#include "Scripts/Panels/MainPage/ItemEntries.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The two lists of the item widget: the groups of one kind of item, and the stacks of the one group that is expanded.
class ItemPages {
public:
    explicit ItemPages(ModelOf<MainPageDataSet> view) : view(std::move(view)) {}

    Listeners<> Expanded;

    /// The kind that is shown, or was shown last.
    ItemKind Classification() const { return classification; }
    /// The item at that place of the expanded group; 0 when there is none.
    std::uint32_t ItemAt(int index) const;
    /// The inventory's position of the stack at that place.
    int StackAt(int index) const { return view->ListItem[index].CustomData->As<int>(); }

    /// Lists the groups of that kind anew.
    void ItemsTypeListGenerate(ItemKind kind);
    void ItemsTypeListDestroy();
    /// Expands the group, or collapses it if it is the expanded one.
    void ClickItemsList(int index);
    /// Brings the expanded group up to date with the inventory.
    void ItemChange() { ShowItemsList(reclassify); }

private:
    static constexpr int None = -1;

    void ShowItemsList(int index);
    void ItemListDestroy();

    ModelOf<MainPageDataSet> view;
    ItemKind classification{};
    /// The index of the expanded group.
    int reclassify = None;
};

} // namespace Tamberlis::Panels
