#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Tasks/Task.h"
#include "Scripts/Panels/Shared/ModelOf.h"
#include "Scripts/Panels/Summary/SummaryDataSet.h"

namespace Tamberlis::Panels {

/// The note and the sticker of the selected day: shows them, and saves what the user changes.
class DailyRemark : public Tracked {
public:
    explicit DailyRemark(ModelOf<SummaryDataSet> model) : model(std::move(model)) {}

    DateTime Day() const { return sumDayTime; }
    /// Drops what was typed for the day before, and draws a new hint.
    void SumDayTimeChange(DateTime day);
    /// Shows what the hub holds, but not over a note that is yet to be saved.
    void InputRemarkUpdate();
    void ShowSticker() const;

    void InputSummaryTip(const std::string& text);
    void ClickSummaryTip();
    /// Saves the note if the user has changed it.
    Task<> InputSummaryTipVerify();
    /// 0 takes the sticker off.
    Task<> SaveSticker(std::uint32_t sticker);

private:
    /// What is left out stays as it is.
    struct Change {
        DateTime Day;
        std::optional<std::uint32_t> Sticker;
        std::optional<std::string> Remark;
    };

    bool IsSaving() const { return lastSave && lastSave->IsPending(); }
    /// Every request carries both note and sticker, so each change waits for the one before it and for its month.
    Task<bool> Save(Change change);
    Task<bool> SaveAfter(std::optional<Task<bool>> earlier, Change change);

    ModelOf<SummaryDataSet> model;
    DateTime sumDayTime;
    /// The note as typed, until it is sent.
    std::optional<std::string> tipVerify;
    std::optional<Task<bool>> lastSave;
};

} // namespace Tamberlis::Panels
