/*
 * Decides when two vectors or colours are close enough that writing one over the other announces
 * nothing.
 */
#include "Scripts/Core/UIBind/Member.h"

#include <initializer_list>

namespace Tamberlis::inline UIBind {
namespace {

bool IsNegligible(std::initializer_list<float> differences) {
    float sum = 0;
    for (const float difference : differences) sum += difference * difference;
    // Compares squares, so the limit is a distance of about 0.00001: 0.000005 gives 2.5e-11, no
    // change; 0.00002 gives 4e-10, a change.
    return sum < 9.99999944e-11f;
}

} // namespace

bool IsSameValue(Vector2 a, Vector2 b) {
    return IsNegligible({a.x - b.x, a.y - b.y});
}

bool IsSameValue(Vector3 a, Vector3 b) {
    return IsNegligible({a.x - b.x, a.y - b.y, a.z - b.z});
}

bool IsSameValue(Color a, Color b) {
    return IsNegligible({a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a});
}

} // namespace Tamberlis::inline UIBind
