/*
 * Does the arithmetic of rotations, of maps between planes and spaces, and of boxes and
 * rectangles. Euler and LookRotation are built on AngleAxis, and EulerAngles reads the angles back
 * from the axes of a Matrix. In every product the right factor is applied first, so a parent's map
 * stands on the left. The functions share no state.
 */
#include "Platform/Scene/Space.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Tamberlis {
namespace {

constexpr double Degree = std::numbers::pi / 180;

Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}

/// From 0 up to 360; rounding errors do not turn 0 into 359.99997.
float ToDegrees(double radians) {
    // Rounding comes before the choice of range: -0.00003 becomes a negative zero, which abs turns
    // into 0, while -90 becomes 270.
    const double degrees = std::round(radians / Degree * 1e4) / 1e4;
    return static_cast<float>(degrees < 0 ? degrees + 360 : std::abs(degrees));
}

} // namespace

Quaternion Quaternion::Euler(Vector3 degrees) {
    return AngleAxis(degrees.y, {0, 1, 0}) * AngleAxis(degrees.x, {1, 0, 0}) * AngleAxis(degrees.z, {0, 0, 1});
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    // An axis without length gives no rotation instead of a division by zero. For 90 degrees about
    // y, half is 45 degrees, and y and w are both about 0.7071.
    if (axis.Length() == 0) return {};
    const double half = degrees * Degree / 2;
    const Vector3 part = axis / axis.Length() * static_cast<float>(std::sin(half));
    return {part.x, part.y, part.z, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::LookRotation(Vector3 direction) {
    // A positive turn about x lowers +z, hence the minus: straight up gives -90, stored as 270.
    // The length of the direction does not matter.
    const double pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return Euler({ToDegrees(pitch), ToDegrees(std::atan2(direction.x, direction.z)), 0});
}

Vector3 Quaternion::EulerAngles() const {
    const Matrix turned = Matrix::Pose({}, *this, {1, 1, 1});
    // This is the cosine of the pitch and never negative, so the pitch stays within 90 degrees of
    // level. Euler angles (120, 0, 0) therefore come back as (60, 180, 180), the same rotation.
    const double level = std::hypot(turned.Z.x, turned.Z.z);
    const float pitch = ToDegrees(std::atan2(-turned.Z.y, level));
    // Looking straight up or down, the turns about y and z are one and the same.
    if (level < 1e-4) return {pitch, ToDegrees(std::atan2(-turned.X.z, turned.X.x)), 0};
    return {pitch, ToDegrees(std::atan2(turned.Z.x, turned.Z.z)), ToDegrees(std::atan2(turned.X.y, turned.Y.y))};
}

Quaternion Quaternion::operator*(Quaternion first) const {
    const Vector3 a{x, y, z};
    const Vector3 b{first.x, first.y, first.z};
    const Vector3 part = b * w + a * first.w + Cross(a, b);
    return {part.x, part.y, part.z, w * first.w - x * first.x - y * first.y - z * first.z};
}

Vector3 Quaternion::operator*(Vector3 vector) const {
    // Holds for unit quaternions only, as does Inverse, which does not divide by the length.
    const Vector3 twice = Cross({x, y, z}, vector) * 2;
    return vector + twice * w + Cross({x, y, z}, twice);
}

Affine Affine::Pose(Vector2 position, float degrees, Vector2 scale) {
    const auto cosine = static_cast<float>(std::cos(degrees * Degree));
    const auto sine = static_cast<float>(std::sin(degrees * Degree));
    return {Vector2{cosine, sine} * scale.x, Vector2{-sine, cosine} * scale.y, position};
}

std::optional<Affine> Affine::Inverse() const {
    const float determinant = X.x * Y.y - X.y * Y.x;
    if (std::abs(determinant) < 1e-9f) return std::nullopt;
    Affine inverse{Vector2{Y.y, -X.y} / determinant, Vector2{-Y.x, X.x} / determinant};
    // Origin is still zero here, so the product applies only the inverted axes. For a scale of 2
    // and an origin at x = 10, it becomes -5.
    inverse.Origin = -(inverse * Origin);
    return inverse;
}

Rect Affine::Around(Rect rect) const {
    // Absolute values cover all four corners at once. A 4 by 2 rectangle turned by 90 degrees
    // gives half sizes 1 and 2, so 2 by 4.
    const Vector2 half = Vector2{std::abs(X.x * rect.width) + std::abs(Y.x * rect.height),
                                 std::abs(X.y * rect.width) + std::abs(Y.y * rect.height)} /
                         2;
    const Vector2 center = *this * rect.Center();
    return Rect::Between(center - half, center + half);
}

Affine Affine::operator*(const Affine& first) const {
    return {X * first.X.x + Y * first.X.y, X * first.Y.x + Y * first.Y.y, *this * first.Origin};
}

Matrix Matrix::Pose(Vector3 position, Quaternion rotation, Vector3 scale) {
    return {rotation * Vector3{scale.x, 0, 0}, rotation * Vector3{0, scale.y, 0}, rotation * Vector3{0, 0, scale.z},
            position};
}

Matrix Matrix::operator*(const Matrix& first) const {
    // The axes are directions and take no offset; only the origin is mapped as a point.
    return {MapVector(first.X), MapVector(first.Y), MapVector(first.Z), MapPoint(first.Origin)};
}

// The center of a box without extents counts as enclosed, so the first point belongs there.
void Bounds::Encapsulate(Vector3 point) {
    const Vector3 min{std::min(Min().x, point.x), std::min(Min().y, point.y), std::min(Min().z, point.z)};
    const Vector3 max{std::max(Max().x, point.x), std::max(Max().y, point.y), std::max(Max().z, point.z)};
    *this = {(min + max) / 2, (max - min) / 2};
}

Rect Intersection(Rect a, Rect b) {
    const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vector2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    // Rectangles that merely touch have no intersection.
    return max.x > min.x && max.y > min.y ? Rect::Between(min, max) : Rect{};
}

Rect Union(Rect a, Rect b) {
    return Rect::Between({std::min(a.x, b.x), std::min(a.y, b.y)},
                         {std::max(a.Max().x, b.Max().x), std::max(a.Max().y, b.Max().y)});
}

} // namespace Tamberlis
