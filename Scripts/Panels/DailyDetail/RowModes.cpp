/*
 * Switches the rows between delete mode and marking mode. Starting one mode first closes the
 * other, so the two kinds of control are not uncovered together. The slides go through Uncover,
 * which keeps the flag and the animation in step.
 */
#include "Scripts/Panels/DailyDetail/RowModes.h"

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels {
namespace {

void Uncover(RowModes::Row& row, Member<bool>& control, bool uncovered) {
    // A row already in the wanted state does not slide again, so a mode can be run repeatedly over
    // the whole list.
    if (control == uncovered) return;
    Restart(uncovered ? row.TweenLeft : row.TweenRight);
    control = uncovered;
}

} // namespace

bool RowModes::CanBeMarked(const Row& row) {
    return !IsLocked(row) && DataSetManager::GetLabelKind(row.CustomData->As<std::uint32_t>()) != Labels::Kind::Income;
}

void RowModes::BtnDelete(Row& row) {
    if (!IsLocked(row) && !row.ActiveTurnGrey) Uncover(row, row.ActiveDelete, true);
}

void RowModes::CloseDelete(Row& row) {
    Uncover(row, row.ActiveDelete, false);
}

void RowModes::BtnAllDelete() const {
    // This has to come first, since BtnDelete passes over rows whose toggle is still uncovered.
    BtnCloseAllTurnGrey();
    // An empty day has nothing to delete, and would only swap the button for its "done" twin.
    model->ActiveDeleteMode = !model->ListBills->Data().empty();
    for (const auto& row : model->ListBills->Data()) BtnDelete(*row);
}

void RowModes::BtnCloseAllDelete() const {
    model->ActiveDeleteMode = false;
    for (const auto& row : model->ListBills->Data()) CloseDelete(*row);
}

void RowModes::BtnAllTurnGrey() const {
    BtnCloseAllDelete();
    model->ActiveTurnGreyMode = !model->ListBills->Data().empty();
    // Rows that cannot be marked are covered rather than skipped, so a row that became an income
    // entry loses its toggle on the next run.
    for (const auto& row : model->ListBills->Data()) Uncover(*row, row->ActiveTurnGrey, CanBeMarked(*row));
}

void RowModes::BtnCloseAllTurnGrey() const {
    model->ActiveTurnGreyMode = false;
    for (const auto& row : model->ListBills->Data()) Uncover(*row, row->ActiveTurnGrey, false);
}

} // namespace Tamberlis::Panels
