#pragma once

#include <memory>
#include <optional>
#include <utility>

#include "Platform/Base/Handle.h"
#include "Platform/Scene/Space.h"

namespace Tamberlis {

class Canvas;
class Fields;
class SceneObject;
class Transform;

/// One ability of a scene object. Its setters work at any time, also before its object is first active.
/// A failure in a hook is reported on the console and stops nothing else.
class Component : public Tracked {
public:
    /// Not yet known in the constructor.
    SceneObject& Owner() const;
    Transform& GetTransform() const;
    /// The first T on the same object. Defined in SceneObject.h.
    template <class T>
    Handle<T> GetComponent() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// Names the fields that layouts set and copies carry over (see Fields.h). An override calls its base's first.
    virtual void Describe(Fields&) {}

    // What layout, drawing and the hit test ask of each enabled component.

    /// The size that its content wants; the width is settled before the height is asked for.
    virtual float Measure(Axis) { return 0; }
    /// Whether Arrange places the children.
    virtual bool PlacesChildren() const { return false; }
    virtual void Arrange(Axis) {}
    /// Changes how the object and all below it are drawn.
    virtual void Adjust(Canvas&) const {}
    /// Draws in the object's own space, behind its children.
    virtual void Draw(Canvas&) {}
    /// The same, after the Draw of every component of the object.
    virtual void DrawOver(Canvas&) {}
    /// The part of the object's own space outside which its children are neither seen nor hit.
    virtual std::optional<Rect> ChildClip() const { return std::nullopt; }
    /// Whether its object stops touches even without a pointer handler.
    virtual bool StopsPointer() const { return false; }

protected:
    /// Once, when its object is first active, also if the component is disabled.
    virtual void OnAwake() {}
    virtual void OnEnable() {}
    /// Once, in the frame after it was first enabled, before any OnUpdate.
    virtual void OnStart() {}
    /// In every frame while it is active, enabled and updating.
    virtual void OnUpdate() {}
    virtual void OnDisable() {}
    /// Also for a component that never woke.
    virtual void OnDestroy() {}

    /// Turns OnUpdate on or off. The frame loop cannot sleep while any component updates.
    void SetUpdating(bool value);

    /// Stores a value that shows, and has the scene drawn again if it differs.
    template <class T>
    void Change(T& field, std::type_identity_t<T> value) {
        if (field == value) return;
        field = std::move(value);
        Repaint();
    }
    void Repaint() const;
    /// Has the scene laid out again, and drawn.
    void Relayout() const;

private:
    friend class Scene;
    friend class SceneObject;

    /// Runs the hooks that a change of the active or enabled state calls for.
    void Refresh();
    void Start();
    void KeepUpdating();

    SceneObject* owner = nullptr;
    std::unique_ptr<Component> (*makeAnother)() = nullptr;
    bool enabled = true;
    bool awake = false;
    bool running = false;
    bool started = false;
    bool updating = false;
    bool ticking = false;
};

} // namespace Tamberlis
