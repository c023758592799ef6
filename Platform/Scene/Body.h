#pragma once

#include "Platform/Scene/Transform.h"

namespace Tamberlis {

/// A body that moves its object in the world. No forces act on it: it goes where it is sent.
class Rigidbody : public Component {
public:
    Vector3 Position() const { return GetTransform().Position(); }
    void MovePosition(Vector3 position) { GetTransform().SetPosition(position); }
};

/// The same in the plane; the object keeps its depth.
class Rigidbody2D : public Component {
public:
    Vector2 Position() const { return GetTransform().Position().XY(); }
    void MovePosition(Vector2 position) {
        GetTransform().SetPosition(Vector3::From(position, GetTransform().Position().z));
    }
};

} // namespace Tamberlis
