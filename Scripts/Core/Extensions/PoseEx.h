#pragma once

#include <tuple>

#include "Platform/Scene/ComponentKinds.h"
#include "Scripts/Core/Extensions/Placed.h"

namespace Tamberlis::inline Extend {

// The accessors of one vector of a transform, whole and by axis. A setter keeps the axes that it does not name.
// clang-format off
#define KIBO_VECTOR_ACCESSORS(Name)                                                                                    \
    static Vector3 Get##Name(Placed of) { return of.Pose().Name(); }                                                   \
    static float Get##Name##X(Placed of) { return Get##Name(of).x; }                                                   \
    static float Get##Name##Y(Placed of) { return Get##Name(of).y; }                                                   \
    static float Get##Name##Z(Placed of) { return Get##Name(of).z; }                                                   \
    static Vector2 Get##Name##XY(Placed of) { return Get##Name(of).XY(); }                                             \
    static Vector2 Get##Name##XZ(Placed of) { return {Get##Name##X(of), Get##Name##Z(of)}; }                           \
    static void Get##Name##XYZ(Placed of, float& x, float& y, float& z) {                                              \
        x = Get##Name##X(of);                                                                                          \
        y = Get##Name##Y(of);                                                                                          \
        z = Get##Name##Z(of);                                                                                          \
    }                                                                                                                  \
    static void Set##Name(Placed of, Vector3 value) { of.Pose().Set##Name(value); }                                    \
    static void Set##Name(Placed of, float x, float y, float z) { Set##Name(of, Vector3{x, y, z}); }                   \
    static void Set##Name##X(Placed of, float x) { Set##Name##XY(of, x, Get##Name##Y(of)); }                           \
    static void Set##Name##Y(Placed of, float y) { Set##Name##XY(of, Get##Name##X(of), y); }                           \
    static void Set##Name##Z(Placed of, float z) { Set##Name##XZ(of, Get##Name##X(of), z); }                           \
    static void Set##Name##XY(Placed of, float x, float y) { Set##Name(of, x, y, Get##Name##Z(of)); }                  \
    static void Set##Name##XY(Placed of, Vector2 xy) { Set##Name##XY(of, xy.x, xy.y); }                                \
    static void Set##Name##XZ(Placed of, float x, float z) { Set##Name(of, x, Get##Name##Y(of), z); }                  \
    static void Set##Name##XZ(Placed of, Vector2 xz) { Set##Name##XZ(of, xz.x, xz.y); }

// A conversion between an object's space and the world, of a vector or of three numbers.
#define KIBO_CONVERSION(Name, result)                                                                                  \
    static Vector3 Name(Placed of, Vector3 value) { return result; }                                                   \
    static Vector3 Name(Placed of, float x, float y, float z) { return Name(of, Vector3{x, y, z}); }
// clang-format on

/// What SceneObjectEx and TransformEx have in common.
class PoseEx {
public:
    KIBO_VECTOR_ACCESSORS(Position)
    KIBO_VECTOR_ACCESSORS(LocalPosition)
    KIBO_VECTOR_ACCESSORS(LocalScale)
    KIBO_VECTOR_ACCESSORS(LocalEulerAngles)

    KIBO_CONVERSION(TransformPoint, of.Pose().TransformPoint(value))
    KIBO_CONVERSION(TransformDirection, of.Pose().Rotation() * value)
    KIBO_CONVERSION(TransformVector, of.Pose().LocalToWorld().MapVector(value))
    KIBO_CONVERSION(InverseTransformPoint, of.Pose().InverseTransformPoint(value))
    KIBO_CONVERSION(InverseTransformDirection, of.Pose().Rotation().Inverse() * value)
    KIBO_CONVERSION(InverseTransformVector, InverseTransformPoint(of, GetPosition(of) + value))

    static void SetLocalScale(Placed of, float scale) { SetLocalScale(of, scale, scale, scale); }
    static Quaternion GetLocalRotation(Placed of) { return of.Pose().LocalRotation(); }
    static void SetLocalRotation(Placed of, Quaternion rotation) { of.Pose().SetLocalRotation(rotation); }
    static Vector3 GetForward(Placed of) { return TransformDirection(of, 0, 0, 1); }
    static void SetPositionAndRotation(Placed of, Vector3 position, Quaternion rotation);
    /// About an axis of its own space, in degrees.
    static void Rotate(Placed of, Vector3 axis, float angle);
    /// About an axis through a point of the world.
    static void RotateAround(Placed of, Vector3 point, Vector3 axis, float angle);

    /// These three keep the child's place in the world.
    static void SetParent(Placed child, Placed parent) { child->SetParent(&*parent); }
    static void AddChild(Placed parent, Placed child) { SetParent(child, parent); }
    static void AddTo(Placed child, Placed parent) { SetParent(child, parent); }
    /// No parent makes it a root.
    static void SetParent(Placed child, Placed parent, bool worldPositionStays) {
        child->SetParent(parent.OrNull(), worldPositionStays);
    }
    static bool IsChildOf(Placed self, Placed target, bool recursive);

    /// Whether the handle once named something that is now gone.
    template <class T>
    static bool IsDestroyed(const Handle<T>& handle) {
        return handle.IsGone();
    }
    /// At the end of the frame.
    static void ClearChildren(Placed parent);
    static void RemoveSelf(Placed object) { object->DestroyNow(); }
    static void RemoveSelfNextFrame(Placed object) { object->DestroyAfter(0.0001); }

    template <class T>
    static T& GetOrAddComponent(Placed object) {
        T* found = object->FindComponent<T>();
        return found ? *found : object->AddComponent<T>();
    }
    static Component& GetOrAddComponent(Placed object, const ComponentKind& kind);

    /// At the nearest level, from the object upwards, that has one of the kinds: the first of those.
    static Handle<Component> GetComponentInParent(Placed object, const List<ComponentKind>& kinds);
    /// The same by class; all places of the result but one are empty.
    template <class... T>
    static std::tuple<Handle<T>...> GetComponentInParent(Placed object) {
        std::tuple<Handle<T>...> found;
        for (const SceneObject* level = &*object; level; level = level->Parent()) {
            if ((bool(std::get<Handle<T>>(found) = level->GetComponent<T>()) || ...)) break;
        }
        return found;
    }
};

#undef KIBO_VECTOR_ACCESSORS
#undef KIBO_CONVERSION

} // namespace Tamberlis::inline Extend
