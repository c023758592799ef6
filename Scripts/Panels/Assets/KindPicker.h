#pragma once

#include "Scripts/Config/AssetsConfig.h"
#include "Scripts/Panels/Assets/CardPage.h"

namespace Tamberlis::Panels {

/// Offers the kinds of accounts or of investments to a page's open editor. It stays open after a choice.
class KindPicker {
public:
    explicit KindPicker(ModelOf<AssetsDataSet> model) : model(std::move(model)) {}

    void Open(CardPage& editor, AssetsConfig::LabelTypoType type);
    void ChooseLabel(const PanelEvent& event) const;
    void LabelPageClose();

private:
    void MarkChoice() const;

    ModelOf<AssetsDataSet> model;
    Handle<CardPage> page;
};

} // namespace Tamberlis::Panels
