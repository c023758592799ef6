/*
 * Shows a skeleton inside the rectangle of a scene object and advances its animations. Prepare
 * makes the skeleton and its tracks once, whether waking or a getter needs them first. OnUpdate
 * gathers changes and asks for a repaint at a limited rate; the Draw after it works out the pieces
 * anew, while other draws reuse the last ones.
 */
#include "Platform/Skeleton/SkeletonView.h"

#include <algorithm>
#include <utility>

#include "Platform/Graphics/Canvas.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Tasks/FrameLoop.h"

namespace Tamberlis {
namespace {

/// A new pose in every other frame looks as smooth as a cartoon needs, at half the cost.
constexpr float RepaintInterval = 1.5 * FrameLoop::FrameSeconds;

} // namespace

Skeleton& SkeletonView::GetSkeleton() {
    Prepare();
    return *skeleton;
}

Tracks& SkeletonView::GetTracks() {
    Prepare();
    return *tracks;
}

void SkeletonView::SetSkin(const std::string& name) {
    const Ref<Skin> skin = rig->FindSkin(name);
    if (!skin && !name.empty()) throw ArgumentError("The skeleton " + rig->Name() + " has no skin " + name);
    GetSkeleton().Worn = skin;
}

void SkeletonView::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("skeleton", rig).Add("look", look).Add("skin", initialSkin);
    fields.Add("animation", initialAnimation).Add("loop", loop);
}

void SkeletonView::Prepare() {
    if (skeleton) return;
    if (!rig) throw NullReference("The view has no skeleton.");
    // Must come before SetSkin, which calls Prepare again through GetSkeleton and has to find the
    // skeleton there, or the two would call each other without end.
    skeleton.emplace(rig, look);
    tracks.emplace(rig);
    SetSkin(initialSkin);
    if (!initialAnimation.empty()) tracks->Set(0, initialAnimation, loop);
}

void SkeletonView::OnAwake() {
    // Without a rig this does not switch updates on, as OnUpdate uses the tracks and skeleton
    // without a check.
    if (!rig) return;
    Prepare();
    SetUpdating(true);
}

void SkeletonView::OnUpdate() {
    hasMoved |= tracks->Advance(FrameLoop::DeltaTime());
    // The skin and the scale are plain fields that anyone may set, so they are compared with what
    // was last drawn. The |= keeps a change from a frame that does not repaint.
    hasMoved |= skeleton->Worn != drawnSkin || skeleton->ScaleX != drawnScaleX;
    sinceRepaint += FrameLoop::DeltaTime(TimeKind::Real);
    // At a steady rate one frame brings 1 of the 1.5 frames needed and the second brings 2, so
    // every other frame repaints. Real time keeps this independent of the game's speed.
    if (!hasMoved || sinceRepaint < RepaintInterval) return;
    hasMoved = false;
    sinceRepaint = 0;
    isStale = true;
    Repaint();
}

void SkeletonView::Draw(Canvas& canvas) {
    if (!skeleton) return;
    if (std::exchange(isStale, false)) {
        Pose pose = rig->RestPose();
        tracks->Apply(pose);
        pieces = skeleton->Pieces(std::move(pose));
        drawnSkin = skeleton->Worn;
        drawnScaleX = skeleton->ScaleX;
    }
    const Rect room = GetTransform().GetRect();
    // The smaller ratio keeps the whole drawing inside: a 100 by 100 drawing in a room of 200 by
    // 100 gets min(2, 1) = 1. Stopping at 0 also protects the division by it in DrawPiece.
    const float fit = std::min(room.width / rig->Size.x, room.height / rig->Size.y);
    if (fit <= 0) return;
    const Rect place = Aligned(rig->Size * fit, room);

    Canvas own = canvas;
    own.Grey |= grey;
    // The drawing's y runs down and the view's runs up, so y is negated and the drawing's 0 lies
    // on the top edge of the place.
    own.ToCanvas = canvas.ToCanvas * Affine{{fit, 0}, {0, -fit}, {place.x, place.Max().y}};
    for (const Skeleton::Piece& piece : pieces) DrawPiece(own, piece, fit);
}

void SkeletonView::DrawPiece(Canvas canvas, const Skeleton::Piece& piece, float fit) const {
    // The area is in the view's units, so that the picture is rasterised at the size at which it shows.
    const Rect bounds = piece.Picture->Bounds;
    // Undoes the fit and the flip: at a fit of 2, bounds 10 wide give an area 20 wide, which this
    // halves again. The area's origin is the lower left corner of the bounds, where the drawing's
    // y is greatest.
    const Affine areaToDrawing{{1 / fit, 0}, {0, -1 / fit}, {bounds.x, bounds.Max().y}};
    canvas.ToCanvas = canvas.ToCanvas * piece.Placement * areaToDrawing;
    canvas.DrawSprite({.Picture = rig->SpriteOf(*piece.Picture, skeleton->Palette()), .Smooth = true},
                      {0, 0, bounds.width * fit, bounds.height * fit}, color.WithAlpha(color.a * piece.Alpha));
}

} // namespace Tamberlis
