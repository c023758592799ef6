/*
 * Lets the user pick a sticker for the day that remark holds. StickerInit opens the page,
 * ShowSticker fills it with one kind and marks the day's present sticker, and SelectStickerPage
 * records a choice that is not saved until ConfirmStickerPage. StickerClose hides the page without
 * saving.
 */
#include "Scripts/Panels/Summary/StickerChooser.h"

#include "Platform/Scene/Scene.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Core/Widgets/ScrollPage.h"
#include "Scripts/Panels/Summary/DayMarks.h"

namespace Tamberlis::Panels {
namespace {

using Place = SummaryDataSet::ListStickerArrayElement;

constexpr int Rows = 3;
constexpr int Columns = 6;
constexpr float TurnSeconds = 0.5f;

/// The id that the place for taking a sticker off carries.
std::uint32_t DeleteSticker() {
    return StickersConfig::Default();
}

// The id is passed apart from the look because the removal place shows the Delete row but carries
// the default sticker's id.
Ref<Place> NewPlace(const StickersConfig& look, std::uint32_t id) {
    const auto place = New<Place>();
    place->ActiveBg = place->ActiveBtn = place->ActiveIcon = true;
    place->SpriteIcon = look.Icon;
    place->TextName = look.Name;
    place->CustomData = Object(id);
    return place;
}

List<Ref<Place>> GetStickerByType(StickerChooser::Kind kind, bool offersRemoval) {
    List<Ref<Place>> places;
    if (offersRemoval) places.push_back(NewPlace(StickersConfig::At(StickersConfig::Delete()), DeleteSticker()));
    for (const auto& row : StickersConfig::All()) {
        if (row.LabelTypo == kind) places.push_back(NewPlace(row, row.Id));
    }
    return ScrollPage(Rows, Columns, false, true).FillAndSortList(places);
}

} // namespace

void StickerChooser::StickerInit() {
    model->ActiveStickerPage = true;
    ShowSticker(Kind::Drawing);
}

// Rows run across the pages, so the column decides the page: with two pages a row has 12 places,
// and place 20 is in column 8, hence on page 1, counted from 0.
void StickerChooser::ShowSticker(Kind kind) {
    model->StickerPage1 = kind == Kind::Drawing;
    model->StickerPage2 = kind == Kind::Bow;
    model->StickerPage3 = kind == Kind::Flower;

    const std::uint32_t current = DayMarks::Of(remark.Day()).Sticker;
    model->ListSticker = GetStickerByType(kind, current != 0);
    // If the day's sticker is of another kind nothing stays selected, and confirming then saves
    // nothing.
    selectSticker = current == 0 ? std::optional(0) : std::nullopt;
    for (int place = 1; place < model->ListSticker->Count(); ++place) {
        if (model->ListSticker[place].CustomData() == Object(current)) SelectStickerPage(place);
    }

    // The rows run across all pages.
    showStickerPage = selectSticker.value_or(0) % (Columns * PageCount()) / Columns;
    // A turn still running would overwrite the position set below.
    StopTurning();
    Scene::UpdateLayout();
    model->ScrollStickerRect->SetHorizontalNormalizedPosition(PagePosition());
}

void StickerChooser::SelectStickerPage(int place) {
    selectSticker = place;
    MonthGrid::Select(model->ListSticker, place);
}

void StickerChooser::ConfirmStickerPage() {
    const Object choice = selectSticker ? model->ListSticker[*selectSticker].CustomData() : Object();
    if (choice.HasValue()) {
        const auto id = choice.As<std::uint32_t>();
        // 0 is what SaveSticker takes as removal. The page closes without waiting for the reply.
        remark.SaveSticker(id == DeleteSticker() ? 0 : id).Forget();
    }
    MonthGrid::Select(model->ListSticker, -1);
    StickerClose();
}

void StickerChooser::StickerClose() {
    model->ActiveStickerPage = false;
}

void StickerChooser::ScrollDragEnd() {
    StopTurning();
    const auto position = Tweens::Property(*model->ScrollStickerRect, &ScrollView::HorizontalNormalizedPosition,
                                           &ScrollView::SetHorizontalNormalizedPosition);
    nextPageAnim = Tweens::To(position, PagePosition(), TurnSeconds);
}

int StickerChooser::PageCount() const {
    return model->ListSticker->Count() / (Rows * Columns);
}

float StickerChooser::PagePosition() const {
    // Page 1 of three, counted from 0, gives 0.5; a single page gives 0, as the divisor would be
    // 0.
    return PageCount() > 1 ? static_cast<float>(showStickerPage) / static_cast<float>(PageCount() - 1) : 0;
}

void StickerChooser::StopTurning() {
    if (nextPageAnim) nextPageAnim->Kill();
}

} // namespace Tamberlis::Panels
