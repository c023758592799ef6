#pragma once

#include <string_view>

#include "Platform/Desktop/Offscreen.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneObject.h"

namespace Tamberlis {

/// Shows layouts that a test writes out, with the content's styles, pieces and atlases, and operates them.
class Stage {
public:
    Stage();

    /// Throws LayoutError, with the file name "test.xml".
    SceneObject& Show(std::string_view xml);

    /// The first object of that name, active or not.
    static SceneObject& Node(std::string_view name);
    template <class T>
    static T& The(std::string_view name) {
        return *Node(name).GetComponent<T>();
    }
    static Rect RectOf(std::string_view name);

    static void Tap(std::string_view name);
    /// Presses on the object's centre and moves that way in ten frames. With `rest` it stops before letting go.
    static void Drag(std::string_view name, Vector2 way, bool rest = true);
};

} // namespace Tamberlis
