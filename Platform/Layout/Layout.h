#pragma once

#include "Platform/Scene/SceneObject.h"

namespace Tamberlis {

/// Sizes and places objects by their rules and their rows, columns and grids.
class Layout {
public:
    /// The size that the object's content wants.
    static float PreferredSize(const SceneObject& object, Axis axis);
    /// The least room that it can do with: a row, column or grid needs all it prefers, a text or picture none.
    static float MinSize(const SceneObject& object, Axis axis);
    /// Its own size when that is fixed, else the preferred one.
    static float WantedSize(const SceneObject& object, Axis axis);
    /// The active children that do not float, in sibling order.
    static List<Transform*> Items(const SceneObject& object);

    /// Has it laid out before the frame is drawn.
    static void MarkForRebuild(const SceneObject& object);
    /// Lays out the object, active or not, and all below it at once.
    static void RebuildNow(SceneObject& object);
};

} // namespace Tamberlis
