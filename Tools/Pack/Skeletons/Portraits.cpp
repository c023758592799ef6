/*
 * Draws a skeleton standing still, as a text request describes it. Draw reads the request from
 * left to right, sets up the skeleton and its pose, and joins the markup of the pieces into one
 * picture that Framed makes square. Rigs are read through RigNamed, which keeps them for later
 * requests.
 */
#include "Tools/Pack/Skeletons/Portraits.h"

#include <fmt/format.h>

#include <algorithm>

#include "Platform/Desktop/SvgBounds.h"
#include "Platform/Skeleton/AnimationReader.h"
#include "Platform/Skeleton/Skeleton.h"
#include "Tools/Pack/Skeletons/SkeletonSource.h"

namespace Tamberlis::Pack {
namespace {

// Uses up the rest of the request, so the skin names have to come last.
Ref<Skin> Combined(const Rig& rig, Words& names) {
    const auto combined = New<Skin>();
    while (!names.AtEnd()) {
        const std::string name = names.Next();
        const Ref<Skin> skin = rig.FindSkin(name);
        if (!skin) throw FormatError("there is no skin named " + name);
        combined->AddSkin(*skin);
    }
    return combined;
}

std::string Markup(const Skeleton& skeleton, const Skeleton::Piece& piece) {
    // SVG's matrix takes the x axis, the y axis and then the origin, two numbers each.
    const auto [x, y, origin] = piece.Placement;
    return fmt::format(R"svg(<g transform="matrix({} {} {} {} {} {})">{}</g>)svg", x.x, x.y, y.x, y.y, origin.x,
                       origin.y, skeleton.GetRig()->Coloured(*piece.Picture, skeleton.Palette()));
}

std::string Framed(const std::string& markup) {
    const Rect bounds = Desktop::SvgBounds(markup);
    // The longer side sets the frame: bounds of 30 by 50 give a square of 50.
    const float side = std::max(bounds.width, bounds.height);
    return SvgDocument(Aligned({side, side}, bounds), markup);
}

} // namespace

std::string Portraits::Draw(const std::string& request) {
    Words words(request);
    words.Take("skeleton");
    const Ref<Rig>& rig = RigNamed(words.Next());
    Skeleton skeleton(rig, words.Take("look") ? words.Next() : "");
    Pose pose = rig->RestPose();
    // The animation is applied at time 0, on top of the rest pose.
    if (words.Take("pose")) AnimationNamed(*rig, words.Next()).Apply(pose, 0);
    const bool onlyWorn = words.Take("only");
    if (onlyWorn || words.Take("wearing")) skeleton.Worn = Combined(*rig, words);
    // The optional parts are tried in one fixed order, so a part out of place ends up here or is
    // taken for a skin name.
    if (!words.AtEnd()) throw FormatError("unexpected " + words.Next());

    std::string markup;
    for (const Skeleton::Piece& piece : skeleton.Pieces(pose)) {
        // In SVG later elements cover earlier ones, so the order of the pieces has to be kept.
        if (piece.IsWorn || !onlyWorn) markup += Markup(skeleton, piece);
    }
    return Framed(markup);
}

const Ref<Rig>& Portraits::RigNamed(const std::string& name) {
    if (!job.Exists("Skeletons/" + name + ".skeleton")) throw FormatError("there is no skeleton named " + name);
    Ref<Rig>& rig = rigs[name];
    // If reading throws, the entry stays null and the next request tries again. References into
    // the map stay valid as more rigs are added.
    if (!rig) rig = SkeletonSource(job, name).GetRig();
    return rig;
}

} // namespace Tamberlis::Pack
