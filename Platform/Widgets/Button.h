/*
 * Adds clicks, hover and a sprite for each state to Control. The pointer handlers record the
 * state, and Adjust hands the matching sprite to the Image on the same object.
 */
#pragma once

#include "Platform/Graphics/Sprite.h"
#include "Platform/Widgets/Control.h"

namespace Tamberlis {

/// What a button's image shows in each state; none leaves its own sprite.
struct StateSprites {
    Ref<Sprite> Highlighted;
    Ref<Sprite> Pressed;
    Ref<Sprite> Selected;
    Ref<Sprite> Disabled;
};

class Button : public Control, public IPointerClickHandler, public IPointerEnterHandler, public IPointerExitHandler {
public:
    // Invoked only for clicks on a usable button.
    Listeners<> Clicked;

    const StateSprites& GetStateSprites() const { return sprites; }
    void SetStateSprites(StateSprites value);

    void Describe(Fields& fields) override;
    void Adjust(Canvas& canvas) const override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerEnter(PointerEvent&) override { Change(entered, true); }
    void OnPointerExit(PointerEvent&) override { Change(entered, false); }

private:
    Ref<Sprite> StateSprite() const;

    StateSprites sprites;
    // Follows the pointer's enter and exit, whether or not the button is usable.
    bool entered = false;
};

} // namespace Tamberlis
