#pragma once

#include <array>
#include <string>

#include "Scripts/Core/Collections/ListPool.h"
#include "Scripts/Core/Extensions/PoseEx.h"

namespace Tamberlis::inline Extend {

class BoundsEx {
public:
    static std::array<Vector3, 8> GetCorners(const Bounds& box);
};

/// As SceneObjectEx, but giving transforms.
class TransformEx : public PoseEx {
public:
    using Transforms = List<Handle<Transform>>;

    static Handle<Transform> GetParent(Placed child);
    static Transforms GetChildren(Placed parent);
    /// Clears the list first.
    static void GetChildren(Placed parent, Transforms& list) { list = GetChildren(parent); }
    static TempList<Transform*> GetChildrenNonAlloc(Placed parent);
    static Transform& GetOrCreateChild(Placed parent, const std::string& name);

    /// Takes the target's position and rotation in the world, but not its scale.
    static void CopyTransform(Placed transform, Placed target) {
        SetPositionAndRotation(transform, GetPosition(target), target.Pose().Rotation());
    }
    static void SetOffsetLocalPositionXZ(Placed of, float x, float z) {
        SetLocalPosition(of, GetLocalPosition(of) + Vector3{x, 0, z});
    }
    static void RotateY(Placed of, float y) { Rotate(of, {0, 1, 0}, y); }
    static void LookAt(Placed of, float x, float y, float z);

    /// The upright box around the converted one.
    static Bounds TransformBounds(Placed of, const Bounds& box);
    static Bounds InverseTransformBounds(Placed of, const Bounds& box);
};

} // namespace Tamberlis::inline Extend
