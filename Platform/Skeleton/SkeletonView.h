#pragma once

#include <optional>
#include <string>

#include "Platform/Skeleton/Skeleton.h"
#include "Platform/Skeleton/Tracks.h"
#include "Platform/Widgets/Graphic.h"

namespace Tamberlis {

/// Plays a skeleton while it is active, and draws it as large as the drawing fits its rectangle.
class SkeletonView : public Graphic {
public:
    /// Whether it has a rig; without one, the two below throw NullReference.
    bool IsValid() const { return rig != nullptr; }
    Skeleton& GetSkeleton();
    Tracks& GetTracks();
    /// An empty name leaves the default skin; an unknown one throws ArgumentError.
    void SetSkin(const std::string& name);

    void Describe(Fields& fields) override;
    float Measure(Axis axis) override { return rig ? Along(axis, rig->Size) : 0; }
    void Draw(Canvas& canvas) override;

private:
    void OnAwake() override;
    void OnEnable() override { isStale = true; }
    void OnUpdate() override;
    void Prepare();
    void DrawPiece(Canvas canvas, const Skeleton::Piece& piece, float fit) const;

    Ref<Rig> rig;
    std::string look;
    std::string initialSkin;
    std::string initialAnimation;
    bool loop = true;

    std::optional<Skeleton> skeleton;
    std::optional<Tracks> tracks;
    /// As last drawn. They are worked out only for drawing, so an unseen skeleton costs next to nothing.
    List<Skeleton::Piece> pieces;
    Ref<Skin> drawnSkin;
    float drawnScaleX = 1;
    bool isStale = true;
    bool hasMoved = false;
    float sinceRepaint = 0;
};

} // namespace Tamberlis
