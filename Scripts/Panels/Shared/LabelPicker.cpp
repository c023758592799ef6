/*
 * Keeps the chosen label id and offers the labels of the same kind as buttons. Opening the picker
 * fills the list, a choice moves the mark, and closing it goes through Reset, which brings the
 * keypad's name and icon up to date.
 */
#include "Scripts/Panels/Shared/LabelPicker.h"

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels {
namespace {

List<std::uint32_t> LabelsOf(Labels::Kind kind) {
    List<std::uint32_t> ids;
    for (const auto& label : BookkeepingLabelConfig::All()) {
        if (label.LabelTypo == kind) ids.push_back(label.Id);
    }
    return ids;
}

} // namespace

void LabelPicker::Reset(std::uint32_t id) {
    changeTypeIndex = id;
    model->ActiveLable = false;
    model->TextLabelName = Labels::Name(id);
    model->SpriteLabelIcon = Labels::Icon(id);
}

void LabelPicker::BtnCounterType() const {
    // A label that the table lacks counts as an expense here, or its entry could never be given another.
    const bool isIncome = DataSetManager::GetLabelKind(changeTypeIndex) == Labels::Kind::Income;
    model->ActiveLable = true;
    model->ActiveLableIncome = isIncome;
    model->ActiveLablePay = !isIncome;
    Labels::Fill(model->LableReceiptTypes, LabelsOf(isIncome ? Labels::Kind::Income : Labels::Kind::Expense), 1);
    // Must follow Fill, which leaves every button unselected.
    Labels::Mark(model->LableReceiptTypes, changeTypeIndex);
}

void LabelPicker::BtnChooseLabel(const PanelEvent& event) {
    // Only the id and the mark change here; the keypad shows the new label once Reset runs.
    changeTypeIndex = Labels::IdAt(model->LableReceiptTypes, event.ArrayIndex);
    Labels::Mark(model->LableReceiptTypes, changeTypeIndex);
}

} // namespace Tamberlis::Panels
