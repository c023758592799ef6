/*
 * Shows a bound list as scene objects, either cloned from a template as the length changes or
 * taken from a fixed set of items. In the first case an item's place in bindItems is both its
 * array index and its sibling index. Insertion and removal therefore renumber from the changed
 * place on, while a change of length adds or removes only at the end.
 */
#include "Scripts/Core/UIBind/UIBindArray.h"

#include "Platform/Layout/Layout.h"
#include "Scripts/Core/UIBind/BaseUINode.h"

namespace Tamberlis::inline UIBind {
namespace {

/// Nested lists and fragments number their own nodes.
void ArrayIndexChange(const SceneObject& object, int index) {
    for (BaseUINode* node : object.GetComponents<BaseUINode>()) node->OnArrayIndexChange(index);
    for (const auto& child : object.Children()) {
        if (!child->FindComponent<UIBindArrayTemplate>() && !child->FindComponent<IFragment>()) {
            ArrayIndexChange(*child, index);
        }
    }
}

} // namespace

void UIBindArray::Describe(Fields& fields) {
    BaseUIBindArray::Describe(fields);
    fields.Add("template", itemTemplate).Add("ForceReposition", ForceReposition);
}

void UIBindArray::Init(UIDataSet& container) {
    // Kept to tell whether the base's Init brings other data, in which case the items are cleared.
    const auto shown = Data;
    BaseUIBindArray::Init(container);
    if (!itemTemplate) itemTemplate = Owner().Child(0);
    SetAside(*itemTemplate);
    if (Data != shown) AdjustArrayLength(0);
}

void UIBindArray::AdjustArrayLength(int length) {
    const int old = bindItems.Count();
    while (bindItems.Count() < length) CreateGo(bindItems.Count());
    while (bindItems.Count() > length) RemoveGo(length);
    // Without ForceReposition only new items are placed: growing from 3 to 5 sorts places 3 and 4,
    // while shrinking gives a negative count and ResortPosition returns at once.
    if (ForceReposition)
        Resort();
    else
        ResortPosition(old, bindItems.Count() - old);
}

void UIBindArray::InsertAt(int index) {
    CreateGo(index);
    // Starts at the new item itself: after an insertion at 1 among three, places 1 to 3 are
    // numbered.
    RenumberFrom(index);
}

void UIBindArray::RemoveAt(int index) {
    if (index >= bindItems.Count()) return;
    RemoveGo(index);
    RenumberFrom(index);
}

void UIBindArray::CreateGo(int index) {
    SceneObject& item = itemTemplate->Clone(&Owner());
    bindItems.Insert(index, item);
    item.SetActive(true);
    InitBindData(item, index);
}

void UIBindArray::RemoveGo(int index) {
    const auto item = bindItems[index];
    bindItems.RemoveAt(index);
    if (!item) return;
    item->SetActive(false);
    // Detached first, so that it no longer takes a sibling place when the others are sorted.
    item->SetParent(nullptr);
    item->Destroy();
}

void UIBindArray::RenumberFrom(int index) {
    for (int later = index; later < bindItems.Count(); ++later) ArrayIndexChange(*bindItems[later], later);
    ResortPosition(index, bindItems.Count() - index);
}

void UIBindArray::ResortPosition(int changeStart, int changeCount) {
    if (changeCount <= 0) return;
    // Ascending, so that placing an item does not shift those before it.
    for (int index = changeStart; index < changeStart + changeCount; ++index) bindItems[index]->SetSiblingIndex(index);
    Layout::MarkForRebuild(Owner());
}

void UIBindArrayConstant::Describe(Fields& fields) {
    BaseUIBindArray::Describe(fields);
    fields.Add("items", items);
}

void UIBindArrayConstant::Init(UIDataSet& container) {
    const auto shown = Data;
    BaseUIBindArray::Init(container);
    if (Data == shown) return;
    for (const auto& item : items) SetAside(*item);
}

void UIBindArrayConstant::AdjustArrayLength(int length) {
    // Zero changes nothing here; with three items, 3 is the only other length accepted.
    if (length == 0) return;
    if (length != items.Count()) throw ArgumentOutOfRange("length", "length must equals to items.Count");
    for (int index = 0; index < length; ++index) {
        InitBindData(*items[index], index);
        items[index]->SetActive(true);
    }
}

} // namespace Tamberlis::inline UIBind
