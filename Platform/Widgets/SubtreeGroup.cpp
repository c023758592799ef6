/*
 * Multiplies its opacity into the tint it is given, so 0.5 on a tint of 0.5 gives 0.25, and clips
 * children only if clip is set.
 */
#include "Platform/Widgets/SubtreeGroup.h"

#include "Platform/Graphics/Canvas.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis {

void SubtreeGroup::Describe(Fields& fields) {
    fields.Add("opacity", alpha).Add("interactable", interactable).Add("clip", clip);
}

void SubtreeGroup::Adjust(Canvas& canvas) const {
    canvas.Tint.a *= alpha;
}

std::optional<Rect> SubtreeGroup::ChildClip() const {
    return clip ? std::optional(GetTransform().GetRect()) : std::nullopt;
}

} // namespace Tamberlis
