/*
 * Turns track notices into messages that carry a shared, read-only SpineEvent. The inline handlers
 * only pick the id; OnRegister keeps the skeleton in component, and OnUnregister uses it to remove
 * the same listeners.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Skeleton/SkeletonView.h"
#include "Scripts/Core/UIBind/BaseUIEvent.h"

namespace Tamberlis::inline UIBind {

// The members are const, as receivers hold a Ref to one shared object and must not change it for
// one another.
struct SpineEvent {
    const std::string AnimationName;
    const int TrackIndex;
    /// Only for a keyframe event.
    const std::optional<Cue> Event;
};

/// Sends what happens on the tracks of its object's skeleton, each with a Ref to a SpineEvent.
class UIEventSpineTrack : public BaseUIEventWithRegister {
public:
    void Describe(Fields& fields) override;
    List<std::uint32_t> EventIds() const override { return {startId, eventId, endId, completeId, interruptId}; }

    std::uint32_t startId = 0;
    std::uint32_t eventId = 0;
    std::uint32_t endId = 0;
    std::uint32_t completeId = 0;
    std::uint32_t interruptId = 0;

private:
    void OnRegister() override;
    void OnUnregister() override;
    // Left out, event is an empty optional, as for the four notices without a cue.
    void Send(std::uint32_t id, const Playback& playback, std::optional<Cue> event = {});

    void OnTrackStart(const Playback& playback) { Send(startId, playback); }
    void OnTrackEvent(const Playback& playback, const Cue& event) { Send(eventId, playback, event); }
    void OnTrackEnd(const Playback& playback) { Send(endId, playback); }
    void OnTrackComplete(const Playback& playback) { Send(completeId, playback); }
    void OnTrackInterrupt(const Playback& playback) { Send(interruptId, playback); }

    Handle<SkeletonView> component;
};

} // namespace Tamberlis::inline UIBind
