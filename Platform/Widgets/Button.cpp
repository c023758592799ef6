/*
 * Picks the sprite that a button's image shows for its state, and passes on clicks. A click on a
 * usable button records it in the Selection that buttons share, which StateSprite reads when
 * Adjust sets the image's override.
 */
#include "Platform/Widgets/Button.h"

#include <utility>

#include "Platform/Base/RunState.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Widgets/Image.h"

namespace Tamberlis {

namespace {

/// The selected button is the one clicked last.
struct Selection {
    Handle<Button> Last;
};

} // namespace

void Button::SetStateSprites(StateSprites value) {
    sprites = std::move(value);
    Repaint();
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("highlightedSprite", sprites.Highlighted).Add("pressedSprite", sprites.Pressed);
    fields.Add("selectedSprite", sprites.Selected).Add("disabledSprite", sprites.Disabled);
}

void Button::Adjust(Canvas& canvas) const {
    Control::Adjust(canvas);
    if (auto* image = Owner().FindComponent<Image>()) image->SetOverrideSprite(StateSprite());
}

void Button::OnPointerClick(PointerEvent&) {
    if (!IsUsable()) return;
    RunState<Selection>().Last = this;
    Repaint();
    // Comes last because a listener may destroy this button, as a dropdown's rows do.
    Clicked.Invoke();
}

Ref<Sprite> Button::StateSprite() const {
    // The first state that holds decides, even if its sprite is none: a pressed button without a
    // pressed sprite shows no highlight.
    if (!Interactable()) return sprites.Disabled;
    if (IsPressed()) return sprites.Pressed;
    if (entered) return sprites.Highlighted;
    return sprites.Selected && RunState<Selection>().Last.Get() == this ? sprites.Selected : nullptr;
}

} // namespace Tamberlis
