/*
 * Keeps the label of the next entry and the short bar it is chosen from. One entry of the bar can
 * stand for the page of all labels and opens that instead of being selected.
 */
#include "Scripts/Panels/Bookkeeping/LabelBar.h"

namespace Tamberlis::Panels {
namespace {

constexpr int Favourites = 7;

} // namespace

void LabelBar::Reset(Labels::Kind side) {
    page = side;
    model->ActiveIncomeSide = side == Labels::Kind::Income;
    favorateTypes = ranking.GetBookkeepings(side, Favourites);
    Labels::Fill(model->ReceiptTypes, favorateTypes, 0);
    // Comes after the list and bar are filled, because Select marks the bar's items and searches
    // the list, which must not be empty.
    Select(favorateTypes.front());
    CloseLabelPage();
}

void LabelBar::RefreshPage(Labels::Kind side) {
    if (side != page) Reset(side);
}

void LabelBar::PanelEventReceiptTypeClick(const PanelEvent& event) {
    // The index is a place on the bar, so favorateTypes must keep the order in which the bar was
    // filled.
    const std::uint32_t label = favorateTypes[event.ArrayIndex];
    label == LabelRanking::More ? LablePageRefresh() : Select(label);
}

void LabelBar::LablePageRefresh() const {
    model->ActiveLable = model->ActiveLablePay = true;
    model->TextPay = Labels::KindName(page);
    Labels::Fill(model->LableReceiptTypes, ranking.AllOf(page), 1);
}

void LabelBar::Select(std::uint32_t label) {
    receiptType = label;
    Labels::Mark(model->ReceiptTypes, label);
    Labels::Mark(model->LableReceiptTypes, label);
    model->ActiveOtherLabel = !favorateTypes.Contains(label);
    model->TextOtherLabel = Labels::Name(label);
    model->SpriteOtherLabel = Labels::Icon(label);
}

} // namespace Tamberlis::Panels
