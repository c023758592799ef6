#pragma once

#include <optional>

#include "Platform/Tween/Tween.h"
#include "Scripts/Config/StickersConfig.h"
#include "Scripts/Panels/Summary/DailyRemark.h"

namespace Tamberlis::Panels {

/// The pages of stickers, by kind, from which the selected day gets one.
class StickerChooser {
public:
    using Kind = StickersConfig::LabelTypoType;

    StickerChooser(ModelOf<SummaryDataSet> model, DailyRemark& remark) : model(std::move(model)), remark(remark) {}

    void StickerInit();
    /// Lists that kind, and turns to the day's sticker if it is among them.
    void ShowSticker(Kind kind);
    void SelectStickerPage(int place);
    void ConfirmStickerPage();
    void StickerClose();

    void ScrollClampIndexChange(int page) { showStickerPage = page; }
    void ScrollDragEnd();

private:
    int PageCount() const;
    /// Where the scroll view shows the present page.
    float PagePosition() const;
    void StopTurning();

    ModelOf<SummaryDataSet> model;
    DailyRemark& remark;
    /// The place that confirming saves; none where that would take a sticker off unasked.
    std::optional<int> selectSticker;
    int showStickerPage = 0;
    Ref<Tween> nextPageAnim;
};

} // namespace Tamberlis::Panels
