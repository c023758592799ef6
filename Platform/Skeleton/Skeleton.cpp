/*
 * Turns a pose into the pictures to draw and their placements. Pieces adds the look's build to its
 * own copy of the pose, places the bones, and then goes through the slots in their drawing order,
 * leaving out those that are nearly transparent or have no picture.
 */
#include "Platform/Skeleton/Skeleton.h"

namespace Tamberlis {
namespace {

constexpr float LeastAlpha = 0.01f;

// Read from right to left: the pivot moves to the origin, the bone is scaled and turned there, and
// then it goes back, shifted by the pose.
Affine About(Vector2 pivot, const BonePose& pose) {
    return Affine::Pose(pivot + Vector2{pose.X, pose.Y}, pose.Turn, {1 + pose.Width, 1 + pose.Height}) *
           Affine::Translation(-pivot);
}

} // namespace

Skeleton::Skeleton(Ref<Rig> shared, std::string_view lookName) : rig(std::move(shared)) {
    if (lookName.empty()) return;
    const auto found = rig->Looks.find(lookName);
    if (found == rig->Looks.end()) throw ArgumentError("The skeleton has no look " + std::string(lookName));
    look = found->second;
}

List<Skeleton::Piece> Skeleton::Pieces(Pose pose) const {
    if (look.Build) look.Build->Apply(pose, 0);
    const List<Affine> bones = PlaceBones(pose);

    List<Piece> pieces;
    for (int index = 0; index < rig->Slots.Count(); ++index) {
        const Rig::Slot& slot = rig->Slots[index];
        const auto [alphaChange, key] = pose.Slots[index];
        const float alpha = Clamp01(slot.Alpha + alphaChange);
        if (alpha < LeastAlpha) continue;
        const Attachment* worn = Worn ? Worn->Find(index, key) : nullptr;
        if (const Attachment* picture = worn ? worn : rig->DefaultSkin.Find(index, key))
            pieces.push_back({picture, bones[slot.Bone], alpha, worn != nullptr});
    }
    return pieces;
}

List<Affine> Skeleton::PlaceBones(const Pose& pose) const {
    // Mirrors about the middle of the drawing: a ScaleX of -1 gives a width of -2, and so a scale
    // of 1 - 2 = -1.
    const Affine facing = About(rig->Size / 2, {.Width = ScaleX - 1});
    List<Affine> placed;
    // Parents come earlier in the list and are already placed; the count so far is the index of
    // this bone.
    for (const Rig::Bone& bone : rig->Bones)
        placed.push_back((bone.Parent < 0 ? facing : placed[bone.Parent]) *
                         About(bone.Pivot, pose.Bones[placed.size()]));
    return placed;
}

} // namespace Tamberlis
