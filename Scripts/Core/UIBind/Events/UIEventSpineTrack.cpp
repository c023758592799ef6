/*
 * Listens to the skeleton's tracks between OnRegister and OnUnregister and sends five kinds of
 * track notice on, each under its own id. They all meet in Send, which packs the animation's name,
 * the track's index and, for a keyframe, the cue into a new SpineEvent.
 */
#include "Scripts/Core/UIBind/Events/UIEventSpineTrack.h"

#include <utility>

namespace Tamberlis::inline UIBind {

void UIEventSpineTrack::Describe(Fields& fields) {
    fields.Add("startId", startId).Add("eventId", eventId).Add("endId", endId);
    fields.Add("completeId", completeId).Add("interruptId", interruptId);
}

void UIEventSpineTrack::OnRegister() {
    component = GetComponent<SkeletonView>();
    Tracks& tracks = component->GetTracks();
    tracks.Started.Add({this, &UIEventSpineTrack::OnTrackStart});
    tracks.EventRaised.Add({this, &UIEventSpineTrack::OnTrackEvent});
    tracks.Ended.Add({this, &UIEventSpineTrack::OnTrackEnd});
    tracks.Completed.Add({this, &UIEventSpineTrack::OnTrackComplete});
    tracks.Interrupted.Add({this, &UIEventSpineTrack::OnTrackInterrupt});
}

void UIEventSpineTrack::OnUnregister() {
    // An empty handle means there are no tracks to leave.
    if (!component) return;
    Tracks& tracks = component->GetTracks();
    // Remove is given the same object and method as Add, so the two lists must stay in step.
    tracks.Started.Remove({this, &UIEventSpineTrack::OnTrackStart});
    tracks.EventRaised.Remove({this, &UIEventSpineTrack::OnTrackEvent});
    tracks.Ended.Remove({this, &UIEventSpineTrack::OnTrackEnd});
    tracks.Completed.Remove({this, &UIEventSpineTrack::OnTrackComplete});
    tracks.Interrupted.Remove({this, &UIEventSpineTrack::OnTrackInterrupt});
}

void UIEventSpineTrack::Send(std::uint32_t id, const Playback& playback, std::optional<Cue> event) {
    SendMessage(id, New<SpineEvent>(SpineEvent{playback.AnimationName(), playback.TrackIndex(), std::move(event)}));
}

} // namespace Tamberlis::inline UIBind
