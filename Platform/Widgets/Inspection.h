#pragma once

#include <optional>
#include <string>

#include "Platform/Scene/SceneObject.h"

namespace Tamberlis {

/// What a user would see and could touch, for tools and tests. Points are in canvas units, y up.
namespace Inspection {

struct ShownText {
    Handle<SceneObject> Owner;
    /// Without markup.
    std::string Text;
    Vector2 Center;
};

/// Every label and field that has a text and is not hidden, transparent or clipped away, back to front.
List<ShownText> Texts();
/// The part of the object's rectangle that the canvas and the clips above it leave; it may be empty.
Rect VisibleRect(const SceneObject& object);
/// A point, the centre if that will do, at which a press goes to the object; nothing when it is covered or out of
/// sight.
std::optional<Vector2> ReachablePoint(const SceneObject& object);
/// Scrolls every scroll view above the object until it shows.
void ScrollIntoView(const SceneObject& object);

} // namespace Inspection

} // namespace Tamberlis
