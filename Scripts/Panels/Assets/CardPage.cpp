/*
 * Runs a list of editable cards whose last row adds a record, leaving the record's own figures to
 * virtual methods. Redraw matches the rows to the hub's records, and OpenEditor, SetKind and
 * Confirm or Delete carry one edit from start to end. The optional `editing` holds the open row,
 * and `request` holds the one change or pull under way; while either is set, no other editor
 * opens.
 */
#include "Scripts/Panels/Assets/CardPage.h"

#include <utility>

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/Waits.h"
#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Config/AssetsConfig.h"

namespace Tamberlis::Panels {
namespace {

std::string IconOf(std::uint32_t kind) {
    const auto* row = AssetsConfig::GetConfig(kind);
    return row ? row->Icon1 : "";
}

void ShowKind(CardRow& row, std::uint32_t kind) {
    row.ActiveEditText = row.ActiveEditSprite = true;
    row.SpriteEditIcon = IconOf(kind);
}

void ScrollTo(const Transform& editor) {
    Scene::UpdateLayout();
    editor.Owner().FindInParents<ScrollView>()->Reveal(editor);
}

} // namespace

void CardPage::Build() {
    editing.reset();
    Rows().Clear();
    Redraw();
    // The records at hand are shown first and pulled only when stale. `request` holds one task, so
    // a pending change must not be replaced here, or the list would no longer count as busy.
    if (!Sync()->IsFresh() && !IsBusy()) request = RedrawOncePulled();
}

Task<> CardPage::RedrawOncePulled() {
    if (co_await Sync()->Freshen()) Redraw();
}

void CardPage::Redraw() {
    // The add row is the last; a list that has shrunk makes a new one.
    if (Rows().Count() > RecordCount() + 1) Rows().Resize(RecordCount());
    // No more rows than records means that the old add row is gone or has become a record. With 3
    // records and 4 rows, a saved addition gives 4 and 4: the kind is cleared and a fifth row is
    // made.
    if (Rows().Count() <= RecordCount()) newKind = 0;
    Rows().Resize(RecordCount() + 1);
    for (int index = 0; index < Rows().Count(); ++index) ShowRow(index);
    ShowPage();
}

void CardPage::ShowRow(int index) const {
    CardRow& row = RowAt(index);
    row.ActiveNormal = !row.ActiveEdit;
    row.CustomData = IsAddRow(index) ? Object(0) : Object();
    ShowFigures(index);
    if (IsAddRow(index)) return;
    const Heading heading = HeadingOf(index);
    row.ActiveNormalText = row.ActiveNormalSprite = true;
    row.TextName = heading.Name;
    row.SpriteNormalIcon = IconOf(heading.Type);
    // An open editor keeps the icon of the kind picked in it, even when the list is redrawn.
    if (!row.ActiveEdit) ShowKind(row, heading.Type);
}

Task<> CardPage::EditRefresh() {
    // The hub announces an edit before it stores it.
    co_await NextFrame();
    Redraw();
}

void CardPage::DeleteRefresh(int index) {
    // Taking out the deleted row itself lets the add row keep its unsaved input. The last row is
    // that add row and is never removed here.
    if (index < Rows().Count() - 1) Rows().RemoveAt(index);
    Redraw();
}

void CardPage::OpenEditor(const PanelEvent& event) {
    if (editing || IsBusy()) return;
    const int index = event.ArrayIndex;
    editing = index;
    SetMask(true);
    CardRow& row = RowAt(index);
    row.ActiveNormal = false;
    row.ActiveEdit = row.ActiveBtnConfirm = true;
    row.ActiveBtnDelete = !IsAddRow(index);
    FillEditor(index);
    if (!IsAddRow(index)) {
        row.InputName = HeadingOf(index).Name;
        SetKind(HeadingOf(index).Type);
    }
    ScrollTo(*row.TransformEditor);
}

void CardPage::InputName(const PanelEvent& event) const {
    RowAt(event.ArrayIndex).InputName = event.Param.ToString();
}

void CardPage::SetKind(std::uint32_t kind) {
    (IsAddRow(editing.value()) ? newKind : editedKind) = kind;
    ShowKind(RowAt(*editing), kind);
}

void CardPage::Confirm() {
    if (!editing) return;
    // The heading must be read before CloseEditor, since Kind() throws once `editing` is empty.
    const Heading heading{Kind(), RowAt(*editing).InputName};
    const int index = CloseEditor();
    // A new record needs a kind, as 0 means none; an existing one is sent only if something
    // differs.
    const bool isChanged = IsAddRow(index) ? heading.Type != 0 : heading != HeadingOf(index) || HasNewFigures(index);
    if (isChanged) Follow(Save(index, heading));
}

void CardPage::Delete() {
    if (editing) Follow(Remove(CloseEditor()));
}

int CardPage::CloseEditor() {
    const int index = *std::exchange(editing, std::nullopt);
    SetMask(false);
    CardRow& row = RowAt(index);
    row.ActiveEdit = row.ActiveBtnConfirm = row.ActiveBtnDelete = false;
    ShowRow(index);
    return index;
}

void CardPage::SetMask(bool masked) const {
    for (int index = 0; index < Rows().Count(); ++index) RowAt(index).ActiveMask = masked && index != editing;
}

Task<> CardPage::RedrawOnFailure(Task<bool> change) {
    // After a lost answer the hub has pulled the list again, which may hold the change all the same.
    if (!co_await change) Redraw();
}

} // namespace Tamberlis::Panels
