/*
 * Works out where an object lies from its anchors, pivot, size and position within the parent's
 * rectangle, and caches its size and world matrix. Changes to these values go through Move, which
 * marks the cache stale for the object and all below it; Refresh recomputes it when next read,
 * parents first. World setters convert to local values through the parent and then use the local
 * setters.
 */
#include "Platform/Scene/Transform.h"

#include <utility>

#include "Platform/Scene/Fields.h"
#include "Platform/Scene/Scene.h"

namespace Tamberlis {
namespace {

// Through a scale of 0 no local value can be told from another; 0 keeps infinities out of the
// result.
float DivideOrZero(float value, float divisor) {
    return divisor == 0 ? 0 : value / divisor;
}

} // namespace

// Tells whether the value changed, so that callers ask for a new layout only when it did.
template <class T>
bool Transform::Move(T& field, T value) {
    if (field == value) return false;
    field = value;
    Invalidate();
    Repaint();
    return true;
}

void Transform::SetAnchors(Vector2 min, Vector2 max) {
    // Makes a root measure itself against the canvas; see ParentRect.
    Move(anchored, true);
    if (Move(anchorMin, min)) Relayout();
    if (Move(anchorMax, max)) Relayout();
}

void Transform::SetPivot(Vector2 value) {
    if (Move(pivot, value)) Relayout();
}

void Transform::SetAnchoredPosition3D(Vector3 value) {
    // A division by zero in a screen's arithmetic must not lose the object for good.
    if (std::isfinite(value.x + value.y + value.z)) Move(position, value);
}

void Transform::SetSizeDelta(Vector2 value) {
    // One test is enough for both, since an infinity or NaN in either carries into the sum.
    if (!std::isfinite(value.x + value.y)) return;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        // Between two different anchors sizeDelta is only the difference from the parent's span,
        // so setting it does not fix the size.
        const bool stretched = Along(axis, anchorMin) != Along(axis, anchorMax);
        if (!stretched && Along(axis, value) != Along(axis, sizeDelta)) rule.On(axis) = Sizing::Fixed;
    }
    if (Move(sizeDelta, value)) Relayout();
}

Vector2 Transform::Size() const {
    Refresh();
    return size;
}

void Transform::SetSize(Axis axis, float newSize) {
    Vector2 delta = sizeDelta;
    // Solves the sum in Refresh for sizeDelta: in a parent 300 wide with anchors at 0 and 1, a
    // size of 100 needs -200.
    Along(axis, delta) = newSize - Along(axis, ParentRect().Size() * (anchorMax - anchorMin));
    SetSizeDelta(delta);
}

// Unlike SetSize, this leaves the sizing rule as it is and does not call Relayout.
void Transform::Fit(Axis axis, float newSize) {
    Vector2 delta = sizeDelta;
    Along(axis, delta) = newSize - Along(axis, ParentRect().Size() * (anchorMax - anchorMin));
    Move(sizeDelta, delta);
}

void Transform::Place(Axis axis, float offset, float newSize) {
    const auto with = [axis](Vector2 vector, float value) {
        Along(axis, vector) = value;
        return vector;
    };
    const bool across = axis == Axis::Horizontal;
    // Offsets count from the left or the top, but y grows upwards. With offset 10, size 40 and a
    // pivot of 0.5, the pivot lies at 30 across, or at -30 from the top.
    const float toPivot = across ? offset + newSize * pivot.x : -offset - newSize * (1 - pivot.y);
    Move(anchorMin, with(anchorMin, across ? 0 : 1));
    Move(anchorMax, with(anchorMax, across ? 0 : 1));
    Move(sizeDelta, with(sizeDelta, newSize));
    SetAnchoredPosition(with(position.XY(), toPivot));
}

Rect Transform::GetRect() const {
    Refresh();
    // The pivot is the origin of local space: 100 wide with a pivot of 0.25 runs from -25 to 75.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector3 Transform::LocalPosition() const {
    const Rect outer = ParentRect();
    // The position counts from a point between the anchors, chosen by the pivot. If the parent
    // runs from -100 to 100 and both anchors are 0, a position of 30 gives -70.
    return position + Vector3::From(outer.Min() + outer.Size() * (anchorMin + (anchorMax - anchorMin) * pivot));
}

void Transform::SetLocalPosition(Vector3 value) {
    // The anchor's share does not depend on the position, so adding the difference is exact.
    SetAnchoredPosition3D(position + (value - LocalPosition()));
}

void Transform::SetLocalRotation(Quaternion value) {
    Move(rotation, value);
}

void Transform::SetLocalScale(Vector3 value) {
    Move(scale, value);
}

void Transform::SetPosition(Vector3 value) {
    const Transform* outer = ParentTransform();
    SetLocalPosition(outer ? outer->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
    const Transform* outer = ParentTransform();
    return outer ? outer->Rotation() * rotation : rotation;
}

void Transform::SetRotation(Quaternion value) {
    const Transform* outer = ParentTransform();
    SetLocalRotation(outer ? outer->Rotation().Inverse() * value : value);
}

Vector3 Transform::WorldScale() const {
    const Transform* outer = ParentTransform();
    const Vector3 above = outer ? outer->WorldScale() : Vector3{1, 1, 1};
    // Multiplies axis by axis and leaves out any turns between the levels.
    return {above.x * scale.x, above.y * scale.y, above.z * scale.z};
}

void Transform::SetWorldScale(Vector3 value) {
    const Transform* outer = ParentTransform();
    const Vector3 above = outer ? outer->WorldScale() : Vector3{1, 1, 1};
    // Below a scale of 0 no local scale can reach the value, so the old one stays.
    if (above.x * above.y * above.z != 0) SetLocalScale({value.x / above.x, value.y / above.y, value.z / above.z});
}

const Matrix& Transform::LocalToWorld() const {
    Refresh();
    return localToWorld;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const {
    // Undoes the outermost parent first, then at each level position, rotation and scale, the
    // reverse of Matrix::Pose.
    if (const Transform* outer = ParentTransform()) point = outer->InverseTransformPoint(point);
    point = rotation.Inverse() * (point - LocalPosition());
    return {DivideOrZero(point.x, scale.x), DivideOrZero(point.y, scale.y), DivideOrZero(point.z, scale.z)};
}

void Transform::SetRule(const LayoutRule& value) {
    rule = value;
    Relayout();
}

void Transform::Describe(Fields& fields) {
    fields.Keep(anchorMin).Keep(anchorMax).Keep(pivot).Keep(sizeDelta).Keep(position).Keep(rule).Keep(anchored);
    fields.Add("rotation", rotation).Add("scale", scale);
}

const Transform* Transform::ParentTransform() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Rect Transform::ParentRect() const {
    if (const Transform* outer = ParentTransform()) return outer->GetRect();
    // Without anchors a root has an empty outer rectangle, so its size is sizeDelta alone.
    return anchored ? Scene::CanvasRect : Rect{};
}

void Transform::Refresh() const {
    if (!stale) return;
    size = ParentRect().Size() * (anchorMax - anchorMin) + sizeDelta;
    localToWorld = Matrix::Pose(LocalPosition(), rotation, scale);
    // Asking the parent refreshes it too, so nothing turns fresh below a stale transform.
    // Invalidate relies on this when it stops early.
    if (const Transform* outer = ParentTransform()) localToWorld = outer->LocalToWorld() * localToWorld;
    stale = false;
}

void Transform::Invalidate() {
    // Nothing below a stale transform is fresh.
    if (std::exchange(stale, true)) return;
    for (const auto& child : Owner().Children()) child->GetTransform().Invalidate();
}

} // namespace Tamberlis
