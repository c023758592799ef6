/*
 * Switches a group of graphics between grey and their own look, locks the button meanwhile, and
 * keeps the component's enabled state equal to isGray.
 */
#include "Scripts/Core/Widgets/UIGrayable.h"

#include <utility>

#include "Platform/Scene/Fields.h"
#include "Platform/Widgets/Label.h"

namespace Tamberlis::inline UI {

void UIGrayable::SetIsGray(bool value) {
    // The new value is stored first, so when SetEnabled leads back here through OnEnable or
    // OnDisable, the call returns at once.
    if (std::exchange(isGray, value) == value) return;
    Record();
    for (int index = 0; index < graphics.Count(); ++index) {
        // A graphic that was grey by itself stays grey when the greying ends.
        if (graphics[index]) graphics[index]->SetGrey(value || (*ownLooks)[index]);
    }
    if (referenceButton) referenceButton->SetInteractable(!value);
    SetEnabled(value);
}

void UIGrayable::OnDisable() {
    // Being hidden with its screen does not end the greying.
    if (!Enabled()) SetIsGray(false);
}

void UIGrayable::CollectGraphics() {
    graphics.clear();
    for (Graphic* graphic : Owner().GetComponentsInChildren<Graphic>()) {
        if (!dynamic_cast<Label*>(graphic)) graphics.push_back(graphic);
    }
}

void UIGrayable::Describe(Fields& fields) {
    fields.Add("referenceButton", referenceButton).Add("graphics", graphics);
}

void UIGrayable::Record() {
    // Taken only once, since a later look could record the greying itself.
    if (ownLooks) return;
    if (graphics.empty()) CollectGraphics();
    ownLooks.emplace();
    for (const auto& graphic : graphics) ownLooks->push_back(graphic && graphic->Grey());
}

} // namespace Tamberlis::inline UI
