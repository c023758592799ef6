#pragma once

#include <algorithm>

#include "Platform/Base/Console.h"
#include "Platform/Input/PointerEvent.h"

namespace Tamberlis {

/// The one touch. The window, or a test, feeds it; handlers are called at once.
class Pointer {
public:
    static constexpr float DragThreshold = 10;

    static void Press(Vector2 point);
    static void Move(Vector2 point);
    static void Release();
    /// Ends a touch without a click.
    static void Cancel();
    static void Wheel(Vector2 point, Vector2 scroll);

    static bool IsDown();
    /// True while the end of a drag is being told.
    static bool IsReleasing();

    /// Every target under the point, front-most first.
    static List<Handle<SceneObject>> HitsAt(Vector2 point);

    template <class Handler>
    static bool Handles(const SceneObject& object) {
        return std::ranges::any_of(object.Components(), [](const auto& component) {
            return component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get());
        });
    }

    /// Tells every enabled handler of this one object: `Deliver(object, &IPointerClickHandler::OnPointerClick, event)`.
    template <class Handler>
    static void Deliver(Handle<SceneObject> object, void (Handler::*notice)(PointerEvent&), PointerEvent& event) {
        for (int index = 0; object && index < object->Components().Count(); ++index) {
            Component& component = *object->Components()[index];
            auto* handler = dynamic_cast<Handler*>(&component);
            if (handler && component.IsActiveAndEnabled()) Console::Guard([&] { (handler->*notice)(event); });
        }
    }
};

} // namespace Tamberlis
