/*
 * Shows and saves one day's note and sticker. Typed text waits in tipVerify until
 * InputSummaryTipVerify sends it, and while it waits InputRemarkUpdate leaves the field alone.
 * SumDayTimeChange clears tipVerify, so a note must be sent before the day changes or it is
 * dropped. Saves run one after another through lastSave.
 */
#include "Scripts/Panels/Summary/DailyRemark.h"

#include <utility>

#include "Platform/Base/Random.h"
#include "Scripts/Config/DailySummaryConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Summary/DayMarks.h"

namespace Tamberlis::Panels {
namespace {

std::string DrawHint() {
    const auto& hints = DailySummaryConfig::All();
    return hints.empty() ? "" : hints[Random::Range(0, hints.Count())].Tips;
}

} // namespace

void DailyRemark::SumDayTimeChange(DateTime day) {
    sumDayTime = day;
    tipVerify.reset();
    model->PlaceholderText = DrawHint();
    InputRemarkUpdate();
}

void DailyRemark::InputRemarkUpdate() {
    if (!tipVerify) model->InputSumTip = DayMarks::Of(sumDayTime).Remark;
    ShowSticker();
}

void DailyRemark::ShowSticker() const {
    model->SpriteStickerIcon = DayMarks::IconOf(DayMarks::Of(sumDayTime).Sticker);
    model->ActiveSticker = !model->SpriteStickerIcon->empty();
}

void DailyRemark::InputSummaryTip(const std::string& text) {
    // The field also reports the text that it is given.
    if (model->InputSumTip == text) return;
    model->InputSumTip = text;
    tipVerify = text;
}

void DailyRemark::ClickSummaryTip() {
    // An edit starts from the stored note, unless the field holds one that has not reached the server.
    if (!IsSaving()) InputRemarkUpdate();
}

Task<> DailyRemark::InputSummaryTipVerify() {
    if (!tipVerify) co_return;
    // Emptied before the wait, so text typed during the request is kept as a new change.
    const Change change{.Day = sumDayTime, .Remark = std::exchange(tipVerify, std::nullopt)};
    if (co_await Save(change)) co_return;
    // The next occasion tries again.
    if (sumDayTime == change.Day && model->InputSumTip == *change.Remark) tipVerify = change.Remark;
}

Task<> DailyRemark::SaveSticker(std::uint32_t sticker) {
    model->SpriteStickerIcon = DayMarks::IconOf(sticker);
    if (sticker == 0) model->ActiveSticker = false;
    // The icon was shown ahead of the reply; a failure brings back what the hub holds for the day
    // now selected.
    if (!co_await Save({.Day = sumDayTime, .Sticker = sticker})) ShowSticker();
}

Task<bool> DailyRemark::Save(Change change) {
    lastSave = SaveAfter(IsSaving() ? lastSave : std::nullopt, std::move(change));
    return *lastSave;
}

Task<bool> DailyRemark::SaveAfter(std::optional<Task<bool>> earlier, Change change) {
    if (earlier) co_await *earlier;
    if (!co_await DataSetManager::HoldMonth(change.Day)) co_return false;
    // Read after the earlier save and the month's load, so the half that this change leaves out is
    // not taken from before them.
    const DayMarks stored = DayMarks::Of(change.Day);
    // An absent Remark equals no string, so a sticker change is not skipped here.
    if (change.Remark == stored.Remark) co_return true;
    const int cell = change.Sticker ? MonthGrid(change.Day).CellOf(change.Day.Day()) : -1;
    co_return co_await DataSetManager::EditBillInfo(change.Day, change.Sticker.value_or(stored.Sticker),
                                                    change.Remark.value_or(stored.Remark), cell);
}

} // namespace Tamberlis::Panels
