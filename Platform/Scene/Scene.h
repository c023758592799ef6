#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "Platform/Scene/SceneObject.h"

namespace Tamberlis {

/// All root objects, and the work that a frame does for them.
class Scene {
public:
    static constexpr Rect CanvasRect{0, 0, 750, 1334};

    /// Back to front.
    static const List<std::unique_ptr<SceneObject>>& Roots() { return MutableRoots(); }
    /// The first active object of that name, depth first.
    static Handle<SceneObject> Find(std::string_view name);

    /// Destroys every root but those kept across scenes.
    static void Unload();
    /// Destroys everything, with its hooks. The end of a run that skips this runs no hook.
    static void Clear();

    /// Grows with every change that may show.
    static std::uint64_t Revision();
    static void MarkChanged();
    static void MarkLayoutChanged();
    /// Lays out the active objects if anything has changed. Every frame, drawing and the hit test do so themselves.
    static void UpdateLayout();

private:
    friend class Component;
    friend class SceneObject;
    struct State;

    static List<std::unique_ptr<SceneObject>>& MutableRoots();
    static void QueueStart(Component& component);
    static void QueueDestroy(SceneObject& object);
    static void Bury(std::unique_ptr<SceneObject> object);
    static void RunStarts();
    static void EndFrame();
};

} // namespace Tamberlis
