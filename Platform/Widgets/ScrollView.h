#pragma once

#include <optional>

#include "Platform/Input/PointerEvent.h"
#include "Platform/Scene/Listeners.h"

namespace Tamberlis {

/// A window on a larger content, which the user drags, flings or wheels. A drag across its direction is left to an
/// enclosing one.
class ScrollView : public Component,
                   public IPotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IWheelHandler {
public:
    /// With the normalized position: in each frame in which the content moved, and once as a drag is released.
    Listeners<Vector2> PositionChanged;

    /// The first child, unless the layout names another.
    Handle<Transform> Content() const;
    /// From 0 at the left and bottom ends to 1 at the right and top.
    Vector2 NormalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float value) { SetNormalized(Axis::Horizontal, value); }
    float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float value) { SetNormalized(Axis::Vertical, value); }
    void StopMovement() { velocity = {}; }
    /// Moves the content just far enough to show this part of it.
    void Reveal(const Transform& target);

    void Describe(Fields& fields) override;
    std::optional<Rect> ChildClip() const override;

    void OnPotentialDrag(PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    bool WantsDrag(Axis axis) const override;
    void OnWheel(PointerEvent& event) override;

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    enum class Direction { Vertical, Horizontal, Both, None };

    /// A rectangle below the view, in the view's space.
    Rect RectOf(const Transform& inner) const;
    /// The move that would bring the content back within its limits.
    Vector2 Excess() const;
    Vector2 Allowed(Vector2 move) const;
    void MoveBy(Vector2 move) const;
    void SetNormalized(Axis axis, float value);
    void Coast(float seconds);
    static void WatchAll();
    void Watch();
    void Report();

    Handle<Transform> content;
    Direction direction = Direction::Vertical;
    bool inertia = true;
    bool elastic = true;
    /// Its screen moves it page by page: it does not coast, and a turn of the wheel counts as a short drag.
    bool paged = false;

    bool dragging = false;
    Vector2 dragOrigin;
    Vector2 contentOrigin;
    Vector2 velocity;
    Vector2 lastPosition;
    Vector2 reportedPosition;
    double nextPageTime = 0;
};

} // namespace Tamberlis
