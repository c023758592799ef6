/*
 * Decides whether a control can be used, and alters the canvas to show its state. A press marks
 * the control only if IsUsable allows it, while Adjust pales it by its own flag alone, not for a
 * group above.
 */
#include "Platform/Widgets/Control.h"

#include "Platform/Scene/Fields.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/SubtreeGroup.h"

namespace Tamberlis {
namespace {

constexpr Color PressedTint{0.95f, 0.92f, 0.9f, 1};
constexpr Vector2 PressedShift{0, -3};

} // namespace

bool Control::IsUsable() const {
    for (const SceneObject* level = &Owner(); level; level = level->Parent()) {
        // A disabled group forbids nothing, and a group on the control's own object counts too.
        const auto* group = level->FindComponent<SubtreeGroup>();
        if (group && group->Enabled() && !group->Interactable()) return false;
    }
    return interactable && IsActiveAndEnabled();
}

void Control::Describe(Fields& fields) {
    fields.Add("interactable", interactable).Add("pressLook", pressLook);
}

void Control::Adjust(Canvas& canvas) const {
    if (!interactable) canvas.Tint.a *= 0.5f;
    if (!pressed || !pressLook) return;
    const auto* image = Owner().FindComponent<Image>();
    // A box is darkened and keeps its alpha; without one, the alpha falls to 0.7 of its value.
    canvas.Tint = image && image->HasBox() ? canvas.Tint * PressedTint : canvas.Tint.WithAlpha(canvas.Tint.a * 0.7f);
    canvas.Shift += PressedShift;
}

} // namespace Tamberlis
