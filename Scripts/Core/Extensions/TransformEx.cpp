/*
 * Answers hierarchy queries with transforms, following the links between the scene objects, and
 * converts boxes between an object's space and the world. A box is converted by sending its centre
 * and eight corners through a point conversion and growing a new box around the results.
 */
#include "Scripts/Core/Extensions/TransformEx.h"

#include "Scripts/Core/Extensions/SceneObjectEx.h"

namespace Tamberlis::inline Extend {
namespace {

Bounds Converted(Placed of, const Bounds& box, Vector3 (*convert)(Placed, Vector3)) {
    // Starting at the converted centre keeps the world's origin from being drawn into the result.
    Bounds around{convert(of, box.Center)};
    // A cube of side 2 turned by 45 degrees about y becomes about 2.83 wide in x and z, so
    // converting there and back can enlarge a box.
    for (const Vector3 corner : BoundsEx::GetCorners(box)) around.Encapsulate(convert(of, corner));
    return around;
}

} // namespace

std::array<Vector3, 8> BoundsEx::GetCorners(const Bounds& box) {
    const Vector3 a = box.Min();
    const Vector3 b = box.Max();
    return {a, {a.x, a.y, b.z}, {a.x, b.y, b.z}, {a.x, b.y, a.z}, b, {b.x, a.y, b.z}, {b.x, a.y, a.z}, {b.x, b.y, a.z}};
}

Handle<Transform> TransformEx::GetParent(Placed child) {
    return child->Parent() ? &child->Parent()->GetTransform() : nullptr;
}

TransformEx::Transforms TransformEx::GetChildren(Placed parent) {
    // The borrowed list lasts only for this call; its pointers are copied into a list that the
    // caller owns.
    const auto children = GetChildrenNonAlloc(parent);
    return {children.begin(), children.end()};
}

TempList<Transform*> TransformEx::GetChildrenNonAlloc(Placed parent) {
    TempList<Transform*> children;
    for (const auto& child : parent->Children()) children.List->push_back(&child->GetTransform());
    return children;
}

Transform& TransformEx::GetOrCreateChild(Placed parent, const std::string& name) {
    return SceneObjectEx::GetOrCreateChild(parent, name).GetTransform();
}

void TransformEx::LookAt(Placed of, float x, float y, float z) {
    const Vector3 way = Vector3{x, y, z} - GetPosition(of);
    // A point at the object's own position gives no direction, so the rotation stays as it is.
    if (way != Vector3{}) of.Pose().SetRotation(Quaternion::LookRotation(way));
}

Bounds TransformEx::TransformBounds(Placed of, const Bounds& box) {
    return Converted(of, box, TransformPoint);
}

Bounds TransformEx::InverseTransformBounds(Placed of, const Bounds& box) {
    return Converted(of, box, InverseTransformPoint);
}

} // namespace Tamberlis::inline Extend
