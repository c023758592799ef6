#include "Scripts/Panels/MainPage/ItemPages.h"

#include "Platform/Base/Parse.h"

namespace Tamberlis::Panels {
namespace {

// The layout's measures: from one group to the next, and from one column of two stacks to the next.
constexpr int GroupPitch = 203 + 60;
constexpr int ColumnPitch = 112 + 15;
constexpr int ItemListPadding = 11 + 10;

} // namespace

std::uint32_t ItemPages::ItemAt(int index) const {
    const bool isListed = reclassify != None && index >= 0 && index < view->ListItem->Count();
    return isListed ? Parse<std::uint32_t>(view->ListItem[index].TextItenid) : 0;
}

void ItemPages::ItemsTypeListGenerate(ItemKind kind) {
    classification = kind;
    ItemsTypeListDestroy();
    const auto groups = ItemEntries::GroupsOf(kind);
    view->ActiveIPASON = !groups.empty();
    view->ActiveNothing = groups.empty();
    view->ListPageItems = groups;
    view->ResortItemList = groups.Count();
}

void ItemPages::ItemsTypeListDestroy() {
    ItemListDestroy();
    view->ListPageItems->Resize(0);
    // The user may have scrolled since the last value, so the same one must be announced again.
    view->ScrollPageListPos = Vector2{1, 1};
    view->ScrollPageListPos = Vector2{};
}

void ItemPages::ClickItemsList(int index) {
    index == reclassify ? ItemListDestroy() : ShowItemsList(index);
}

void ItemPages::ShowItemsList(int index) {
    if (index == None) return;
    const std::string key = view->ListPageItems[index].SpriteIconType;
    if (ItemEntries::CountOf(key) == 0) return ItemsTypeListGenerate(classification);
    ItemListDestroy();
    reclassify = index;
    // Refilled without being emptied, so that an entry that is being dragged stays under the finger.
    view->ListItem = ItemEntries::StacksOf(classification, key);
    const int columns = (view->ListItem->Count() + 1) / 2;
    view->WidthItemList = static_cast<float>(ItemListPadding + ColumnPitch * columns);
    view->ListPageItems[index].ActiveArrow = true;
    view->ResortItemList = index + 1;
    view->ScrollPageListPos = Vector2{static_cast<float>(-GroupPitch * index), 0};
    view->ActiveItemList = true;
    Expanded.Invoke();
}

void ItemPages::ItemListDestroy() {
    if (reclassify == None) return;
    view->ActiveItemList = false;
    view->ListPageItems[std::exchange(reclassify, None)].ActiveArrow = false;
    view->ScrollPageListPos = Vector2{};
    view->WidthItemList = 0;
}

} // namespace Tamberlis::Panels
