/*
 * Passes animation and skin calls on to the SkeletonView that Init finds, and gives the coroutines
 * of derived classes their way to wait for an animation.
 */
#include "Scripts/Actors/SpineFunction.h"

#include <utility>

#include "Platform/Base/Console.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis {

void SpineFunction::Init() {
    view = GetComponent<SkeletonView>();
}

Ref<Playback> SpineFunction::Play(int index, const std::string& name, bool loop) {
    return State().Set(index, name, loop);
}

Ref<Playback> SpineFunction::Add(int index, const std::string& name, bool loop, float delay) {
    return State().Queue(index, name, loop, delay);
}

void SpineFunction::Clear(int trackIndex) {
    trackIndex < 0 ? State().ClearAll() : State().Clear(trackIndex);
}

void SpineFunction::SetSkin(Ref<Skin> newSkin) {
    GetSkeleton().Worn = std::move(newSkin);
}

void SpineFunction::AddAndSetSkin(const List<std::string>& names) {
    if (!HasState()) return;
    // The parts are gathered in a fresh skin that is worn only after the last one was found, so a
    // failure halfway leaves the old look whole.
    const auto skin = New<Skin>("cat_newSkin");
    for (const std::string& name : names) {
        const Ref<Skin> part = Data().FindSkin(name);
        if (!part) return Console::Error("The skeleton " + Data().Name() + " has no skin \"" + name + '"');
        skin->AddSkin(*part);
    }
    SetSkin(skin);
}

void SpineFunction::Describe(Fields& fields) {
    fields.Add("StopIdle", StopIdle);
}

Task<bool> SpineFunction::Finishes(Ref<Playback> playback) {
    co_await playback->Settled();
    // The extra frame lets an animation that is started right at the end of this one still count
    // as its replacement.
    co_await NextFrame();
    co_return !playback->IsReplaced();
}

} // namespace Tamberlis
