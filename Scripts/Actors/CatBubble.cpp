#include "Scripts/Actors/CatBubble.h"

#include <cmath>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"

namespace Tamberlis {
namespace {

Rect ScreenOf(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->Parent()) root = root->Parent();
    return root->GetTransform().WorldRect();
}

} // namespace

void CatBubble::OnEnable() {
    SetUpdating(true);
    Settle();
}

void CatBubble::Settle() {
    const SceneObject* cat = Owner().Parent();
    if (!cat) return;
    Transform& bubble = GetTransform();
    const float reach = std::abs(bubble.LocalPosition().x) + bubble.Size().x / 2;
    const float leftEdge = cat->GetTransform().TransformPoint({-reach, 0, 0}).x;
    PutOnSide(leftEdge < ScreenOf(Owner()).x ? 1.0f : -1.0f);
}

/// The bubble's tail points back at the cat; what it holds is mirrored once more to read the right way round.
void CatBubble::PutOnSide(float side) {
    Transform& bubble = GetTransform();
    const Vector3 place = bubble.LocalPosition();
    bubble.SetLocalPosition({side * std::abs(place.x), place.y, place.z});
    const float mirror = side < 0 ? 1.0f : -1.0f;
    bubble.SetLocalScale({mirror, 1, 1});
    for (const auto& child : Owner().Children()) child->GetTransform().SetLocalScale({mirror, 1, 1});
}

} // namespace Tamberlis
