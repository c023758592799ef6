#pragma once

#include <optional>

#include "Platform/Base/Geometry.h"

namespace Tamberlis {

/// A rotation. Euler angles are in degrees, and turn about z, then x, then y.
struct Quaternion {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 1;

    static Quaternion Euler(Vector3 degrees);
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    /// Turns +z to the direction, keeping the horizon level.
    static Quaternion LookRotation(Vector3 direction);

    /// Each from 0 up to 360.
    Vector3 EulerAngles() const;
    Quaternion Inverse() const { return {-x, -y, -z, w}; }

    Quaternion operator*(Quaternion first) const;
    Vector3 operator*(Vector3 vector) const;
    friend bool operator==(Quaternion, Quaternion) = default;
};

/// Maps one plane to another: where the two unit vectors and the origin go.
struct Affine {
    Vector2 X{1, 0};
    Vector2 Y{0, 1};
    Vector2 Origin;

    static Affine Translation(Vector2 offset) { return {.Origin = offset}; }
    /// Scales, then turns anticlockwise, then moves.
    static Affine Pose(Vector2 position, float degrees, Vector2 scale);

    /// Nothing for a map that flattens the plane.
    std::optional<Affine> Inverse() const;
    /// The upright rectangle around the mapped one.
    Rect Around(Rect rect) const;

    Vector2 operator*(Vector2 point) const { return X * point.x + Y * point.y + Origin; }
    Affine operator*(const Affine& first) const;
    friend bool operator==(const Affine&, const Affine&) = default;
};

/// Maps one space to another: where the three unit vectors and the origin go.
struct Matrix {
    Vector3 X{1, 0, 0};
    Vector3 Y{0, 1, 0};
    Vector3 Z{0, 0, 1};
    Vector3 Origin;

    static Matrix Pose(Vector3 position, Quaternion rotation, Vector3 scale);

    Vector3 MapVector(Vector3 vector) const { return X * vector.x + Y * vector.y + Z * vector.z; }
    Vector3 MapPoint(Vector3 point) const { return MapVector(point) + Origin; }
    /// As seen from the front.
    Affine Flat() const { return {X.XY(), Y.XY(), Origin.XY()}; }

    Matrix operator*(const Matrix& first) const;
};

/// An upright box.
struct Bounds {
    Vector3 Center;
    Vector3 Extents;

    Vector3 Min() const { return Center - Extents; }
    Vector3 Max() const { return Center + Extents; }
    void Encapsulate(Vector3 point);
};

enum class Axis { Horizontal, Vertical };

inline float& Along(Axis axis, Vector2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}
inline float Along(Axis axis, const Vector2& vector) {
    return axis == Axis::Horizontal ? vector.x : vector.y;
}

/// Room at the four sides of a rectangle.
struct Insets {
    float Top = 0;
    float Right = 0;
    float Bottom = 0;
    float Left = 0;

    static constexpr Insets All(float room) { return {room, room, room, room}; }

    /// At the left or the top.
    float Before(Axis axis) const { return axis == Axis::Horizontal ? Left : Top; }
    float Sum(Axis axis) const { return axis == Axis::Horizontal ? Left + Right : Top + Bottom; }
    Rect Inside(Rect rect) const {
        return {rect.x + Left, rect.y + Bottom, rect.width - Left - Right, rect.height - Top - Bottom};
    }
    friend bool operator==(Insets, Insets) = default;
};

/// A point of a rectangle, from (0, 0) at its bottom left to (1, 1). Layouts name it: "top-left", "center".
struct Alignment : Vector2 {};

Rect Intersection(Rect a, Rect b);
Rect Union(Rect a, Rect b);
inline Rect Grown(Rect rect, float by) {
    return Insets::All(-by).Inside(rect);
}
/// A rectangle of that size at that point of the room.
inline Rect Aligned(Vector2 size, Rect room, Vector2 point = {0.5f, 0.5f}) {
    const Vector2 corner = room.Min() + (room.Size() - size) * point;
    return {corner.x, corner.y, size.x, size.y};
}

} // namespace Tamberlis
