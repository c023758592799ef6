/*
 * Implements the pose, hierarchy and component helpers that take more than a single forwarded
 * call. Turns are built as angle-axis quaternions, and both component lookups go through one
 * search by runtime type.
 */
#include "Scripts/Core/Extensions/PoseEx.h"

namespace Tamberlis::inline Extend {
namespace {

Component* FindOfKind(const SceneObject& object, const ComponentKind& kind) {
    for (Component* component : object.GetComponents<Component>()) {
        // The types must be equal, so a component of a class derived from the kind's class does
        // not match.
        if (kind.Type == typeid(*component)) return component;
    }
    return nullptr;
}

} // namespace

void PoseEx::SetPositionAndRotation(Placed of, Vector3 position, Quaternion rotation) {
    of.Pose().SetPosition(position);
    of.Pose().SetRotation(rotation);
}

void PoseEx::Rotate(Placed of, Vector3 axis, float angle) {
    // Multiplying on the right applies the turn in the object's own axes, before its present
    // rotation.
    SetLocalRotation(of, GetLocalRotation(of) * Quaternion::AngleAxis(angle, axis));
}

void PoseEx::RotateAround(Placed of, Vector3 point, Vector3 axis, float angle) {
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    // An object at (3, 0, 0) turned by 180 degrees about the y axis through (1, 0, 0) lands at
    // (-1, 0, 0). Multiplying on the left turns its rotation in world axes.
    SetPositionAndRotation(of, point + turn * (GetPosition(of) - point), turn * of.Pose().Rotation());
}

bool PoseEx::IsChildOf(Placed self, Placed target, bool recursive) {
    const SceneObject* parent = self->Parent();
    // The target is dereferenced first, so an absent one throws even when self is a root.
    return parent == &*target || (recursive && parent && parent->IsWithin(*target));
}

void PoseEx::ClearChildren(Placed parent) {
    for (const auto& child : parent->Children()) child->Destroy();
}

Component& PoseEx::GetOrAddComponent(Placed object, const ComponentKind& kind) {
    Component* found = FindOfKind(*object, kind);
    return found ? *found : object->AddComponent(kind.Make);
}

Handle<Component> PoseEx::GetComponentInParent(Placed object, const List<ComponentKind>& kinds) {
    for (const SceneObject* level = &*object; level; level = level->Parent()) {
        for (const ComponentKind& kind : kinds) {
            if (Component* found = FindOfKind(*level, kind)) return found;
        }
    }
    return nullptr;
}

} // namespace Tamberlis::inline Extend
