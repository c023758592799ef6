/*
 * Lists the kinds of one type and passes the user's choice to the page given to Open. That page
 * must have an editor open, because reading or setting its kind throws otherwise.
 */
#include "Scripts/Panels/Assets/KindPicker.h"

namespace Tamberlis::Panels {

void KindPicker::Open(CardPage& editor, AssetsConfig::LabelTypoType type) {
    page = editor;
    List<Ref<AssetsDataSet::ListAssetsTypeArrayElement>> cells;
    for (const auto& kind : AssetsConfig::All()) {
        if (kind.LabelTypo != type) continue;
        const auto cell = cells.emplace_back(New<AssetsDataSet::ListAssetsTypeArrayElement>());
        cell->Icon = kind.Icon1;
        cell->TextName = kind.Name;
        // The id travels with the cell: ChooseLabel reads it back, and MarkChoice compares it with
        // the page's kind.
        cell->CustomData = Object(kind.Id);
    }
    model->ListAssetsType = cells;
    model->ActiveLable = true;
    MarkChoice();
}

void KindPicker::ChooseLabel(const PanelEvent& event) const {
    page->SetKind(model->ListAssetsType[event.ArrayIndex].CustomData->As<std::uint32_t>());
    MarkChoice();
}

void KindPicker::MarkChoice() const {
    for (const auto& cell : model->ListAssetsType->Data())
        cell->ActiveSelect = cell->CustomData() == Object(page->Kind());
}

void KindPicker::LabelPageClose() {
    model->ActiveLable = false;
    page = nullptr;
}

} // namespace Tamberlis::Panels
