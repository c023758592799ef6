/*
 * Puts the bound animation on one track of the skeleton, or clears that track.
 */
#include "Scripts/Core/UIBind/Binds/SpineBinds.h"

namespace Tamberlis::inline UIBind {

void UIBindSpineAnimation::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    fields.Add("trackIndex", trackIndex);
}

void UIBindSpineAnimation::BindFunction(Cell& cell, const Ref<SpineAnimation>& value) {
    // A value that comes while the skeleton is not valid is passed over, and this node does not
    // keep it for later.
    if (!cell.Component->IsValid()) return;
    Tracks& tracks = cell.Component->GetTracks();
    if (!value || value->AnimationName.empty())
        tracks.Clear(trackIndex);
    else
        tracks.Set(trackIndex, value->AnimationName, value->Loop);
}

} // namespace Tamberlis::inline UIBind
