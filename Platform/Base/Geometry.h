/*
 * Small value types for points and upright rectangles in float coordinates, with arithmetic that
 * returns new values and mostly works in constant expressions. From and XY lead between two and
 * three dimensions, and Rect hands out its corners, size and centre as Vector2. Lerp accepts plain
 * floats as well as both vectors.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace Tamberlis {

struct Vector2 {
    float x = 0;
    float y = 0;

    float Length() const { return std::hypot(x, y); }

    // Compares the floats exactly, with no tolerance for rounding.
    friend constexpr bool operator==(Vector2, Vector2) = default;
    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    // Works component by component and is not a dot product: (2, 3) * (4, 5) is (8, 15).
    friend constexpr Vector2 operator*(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float factor) { return {a.x * factor, a.y * factor}; }
    friend constexpr Vector2 operator/(Vector2 a, float divisor) { return {a.x / divisor, a.y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
};

struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    static constexpr Vector3 From(Vector2 point, float z = 0) { return {point.x, point.y, z}; }
    constexpr Vector2 XY() const { return {x, y}; }
    float Length() const { return std::hypot(x, y, z); }

    friend constexpr bool operator==(Vector3, Vector3) = default;
    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float factor) { return {a.x * factor, a.y * factor, a.z * factor}; }
    // Multiplies by the reciprocal, so the last bit can differ from dividing each component.
    friend constexpr Vector3 operator/(Vector3 a, float divisor) { return a * (1 / divisor); }
    constexpr Vector3& operator+=(Vector3 other) { return *this = *this + other; }
    constexpr Vector3& operator-=(Vector3 other) { return *this = *this - other; }
};

/// An upright rectangle, by its smallest corner and its size.
struct Rect {
    // The far corner is derived, not stored, so changing x or y moves the rectangle and keeps its
    // size.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // The corners are not sorted; if max lies below min, the size is negative and IsEmpty is true.
    static constexpr Rect Between(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool IsEmpty() const { return width <= 0 || height <= 0; }
    // The smallest edges belong to the rectangle and the largest do not. With neighbours spanning
    // x from 0 to 10 and from 10 to 20, a point at x = 10 falls only in the second. An empty
    // rectangle contains no point.
    constexpr bool Contains(Vector2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    friend constexpr bool operator==(Rect, Rect) = default;
};

/// The value that lies the fraction t of the way from a to b; t is not clamped.
template <class T>
constexpr T Lerp(T a, T b, float t) {
    // A t of 1.5 from 10 to 20 gives 25; pass t through Clamp01 first where the result must not
    // overshoot.
    return a + (b - a) * t;
}

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace Tamberlis
