#pragma once

#include <string>

#include "Platform/Skeleton/SkeletonView.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

/// The base of the animated characters. It stands on the same object as their SkeletonView.
class SpineFunction : public Component {
public:
    /// Runs when the object wakes. Playing before that throws NullReference.
    virtual void Init();

    virtual void Idle(const std::string& name) { Play(0, name, true); }
    virtual Ref<Playback> Play(int index, const std::string& name, bool loop);
    /// Starts so many seconds after the end of what the track plays.
    virtual Ref<Playback> Add(int index, const std::string& name, bool loop, float delay);
    /// Freezes every track.
    virtual void Stop() { State().TimeScale = 0; }
    /// A negative index clears every track.
    void Clear(int trackIndex);

    /// An unknown name leaves no skin.
    virtual void SetSkin(const std::string& name) { SetSkin(Data().FindSkin(name)); }
    virtual void SetSkin(Ref<Skin> newSkin);
    /// Wears these skins together, the later over the earlier. An unknown name is logged and changes nothing.
    virtual void AddAndSetSkin(const List<std::string>& names);

    void Describe(Fields& fields) override;

    /// Keeps the cat from idling.
    bool StopIdle = false;

protected:
    void OnAwake() override { Init(); }

    bool HasState() const { return static_cast<bool>(view); }
    Tracks& State() const { return view->GetTracks(); }
    Skeleton& GetSkeleton() const { return view->GetSkeleton(); }
    const Rig& Data() const { return *GetSkeleton().GetRig(); }

    /// Waits for the end of an animation. False means that another sequence has taken its track, and that the one
    /// which waited is to end without touching anything.
    Task<bool> Finishes(Ref<Playback> playback);

private:
    Handle<SkeletonView> view;
};

} // namespace Tamberlis
