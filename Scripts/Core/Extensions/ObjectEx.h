#pragma once

#include "Scripts/Core/Extensions/Placed.h"

namespace Tamberlis::inline Extend {

/// Copying and destroying. T is a scene object, or a component, which stands for its object and gives its twin.
class ObjectEx {
public:
    /// A root at the same place in the world.
    template <class T>
    static T& Instantiate(T& self) {
        return Instantiate(self, nullptr, true);
    }

    template <class T>
    static T& Instantiate(T& self, Placed parent, bool worldPositionStays = false) {
        const Transform& pose = Placed(self).Pose();
        if (!worldPositionStays) return Twin(self, Placed(self)->Clone(parent.OrNull()));
        return Twin(self, CopyAt(*Placed(self), parent, pose.Position(), pose.Rotation(), true));
    }

    /// At that place in the world.
    template <class T>
    static T& Instantiate(T& self, Vector3 position, Quaternion rotation, Placed parent = nullptr) {
        return Twin(self, CopyAt(*Placed(self), parent, position, rotation, false));
    }

    /// At the end of the frame.
    static void Destroy(SceneObject& object) { object.Destroy(); }
    static void Destroy(SceneObject& object, double delay) { object.DestroyAfter(delay); }

private:
    static SceneObject& CopyAt(const SceneObject& original, Placed parent, Vector3 position, Quaternion rotation,
                               bool keepScale) {
        SceneObject& copy = original.Clone(parent.OrNull());
        Transform& pose = copy.GetTransform();
        if (keepScale) pose.SetWorldScale(original.GetTransform().WorldScale());
        pose.SetPosition(position);
        pose.SetRotation(rotation);
        return copy;
    }

    template <class T>
    static T& Twin(T& original, SceneObject& copy) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return copy;
        } else {
            return *copy.GetComponents<T>()[original.Owner().template GetComponents<T>().IndexOf(&original)];
        }
    }
};

} // namespace Tamberlis::inline Extend
