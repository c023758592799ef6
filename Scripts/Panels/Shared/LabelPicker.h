#pragma once

#include <cstdint>

#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Panels/Shared/KeypadDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The label of the record on a keypad, and the piece LabelPicker that offers the others of its kind.
class LabelPicker {
public:
    explicit LabelPicker(ModelOf<RecordKeypadDataSet> model) : model(std::move(model)) {}

    std::uint32_t Chosen() const { return changeTypeIndex; }
    /// Shows that label on the keypad, with the picker closed.
    void Reset(std::uint32_t id);

    void BtnCounterType() const;
    void BtnChooseLabel(const PanelEvent& event);
    void BtnLabelTypeCLose() { Reset(changeTypeIndex); }

private:
    ModelOf<RecordKeypadDataSet> model;
    std::uint32_t changeTypeIndex = 0;
};

} // namespace Tamberlis::Panels
