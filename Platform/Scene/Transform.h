#pragma once

#include "Platform/Scene/Component.h"

namespace Tamberlis {

/// Where an axis of a rectangle gets its size from.
enum class Sizing {
    Fixed,
    /// From the parent; along a row or column, from the content.
    Stretch,
    /// From the content.
    Hug
};

/// How a rectangle takes part in layout.
struct LayoutRule {
    Sizing Width = Sizing::Fixed;
    Sizing Height = Sizing::Fixed;
    Insets Margin;
    /// The sides that it keeps to across a row or column; a half leaves that to the row or column.
    Vector2 Edge{0.5f, 0.5f};
    /// Its share of the spare room of a row or column.
    float Grow = 0;
    /// A floating child keeps its own anchors in a row, column or grid, and adds nothing to its parent's size.
    bool Floats = false;

    Sizing On(Axis axis) const { return axis == Axis::Horizontal ? Width : Height; }
    Sizing& On(Axis axis) { return axis == Axis::Horizontal ? Width : Height; }
};

/// The place of a scene object: a rectangle anchored in its parent's, with a rotation and scale about its pivot.
/// The pivot is the origin of the object's own space.
class Transform : public Component {
public:
    Vector2 AnchorMin() const { return anchorMin; }
    Vector2 AnchorMax() const { return anchorMax; }
    /// A root is anchored in the canvas once this was called, and until then at the origin.
    void SetAnchors(Vector2 min, Vector2 max);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(Vector2 value);
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return position.XY(); }
    void SetAnchoredPosition(Vector2 value) { SetAnchoredPosition3D(Vector3::From(value, position.z)); }
    Vector3 AnchoredPosition3D() const { return position; }
    void SetAnchoredPosition3D(Vector3 value);
    /// The size beyond the distance between the anchors. An axis that is set stops following its content.
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(Vector2 value);

    Vector2 Size() const;
    /// Keeps the anchors.
    void SetSize(Axis axis, float size);
    /// In its own space.
    Rect GetRect() const;
    /// The upright rectangle around it on the canvas.
    Rect WorldRect() const { return LocalToWorld().Flat().Around(GetRect()); }

    Vector3 LocalPosition() const;
    void SetLocalPosition(Vector3 value);
    Quaternion LocalRotation() const { return rotation; }
    void SetLocalRotation(Quaternion value);
    Vector3 LocalEulerAngles() const { return rotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 LocalScale() const { return scale; }
    void SetLocalScale(Vector3 value);

    // In the world, whose units are the canvas's.
    Vector3 Position() const { return LocalToWorld().Origin; }
    void SetPosition(Vector3 value);
    Quaternion Rotation() const;
    void SetRotation(Quaternion value);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    /// Its own scale times that of every ancestor.
    Vector3 WorldScale() const;
    /// Does nothing below a parent that is scaled to nothing.
    void SetWorldScale(Vector3 value);

    const Matrix& LocalToWorld() const;
    Vector3 TransformPoint(Vector3 point) const { return LocalToWorld().MapPoint(point); }
    /// An axis that is scaled to nothing gives 0.
    Vector3 InverseTransformPoint(Vector3 point) const;

    const LayoutRule& Rule() const { return rule; }
    void SetRule(const LayoutRule& value);
    /// For layout: takes this size, that far from the parent's left or top edge.
    void Place(Axis axis, float offset, float size);
    /// For layout: takes this size, keeping anchors and rule.
    void Fit(Axis axis, float size);

    void Describe(Fields& fields) override;

private:
    friend class SceneObject;

    const Transform* ParentTransform() const;
    Rect ParentRect() const;
    void Refresh() const;
    /// Forgets the size and matrix worked out for it and all below it.
    void Invalidate();
    template <class T>
    bool Move(T& field, T value);

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1, 1, 1};
    LayoutRule rule;
    bool anchored = false;

    mutable bool stale = true;
    mutable Vector2 size;
    mutable Matrix localToWorld;
};

} // namespace Tamberlis
