#pragma once

#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Toggle.h"
#include "Scripts/Core/Audio/AudioUtils.h"
#include "Scripts/Core/Events/EventListener.h"

namespace Tamberlis::inline UI {

/// Plays an interface sound.
class UIPlayAudioBase : public Component {
public:
    /// Stops its last sound first, unless they may overlap.
    void Play(ChannelGroup channelGroup = ChannelGroup::Default, float fadein = 0, bool isLoop = false);
    /// Stops its sound, unless sounds may overlap.
    void Pause();

    void Describe(Fields& fields) override;

protected:
    UIPlayAudioBase() = default;
    void OnDisable() override;

private:
    void Stop();

    Ref<AudioClip> clip;
    /// Stored in layouts, but every sound goes to the default group.
    ChannelGroup channel = ChannelGroup::Se;
    bool stopOnDisable = false;
    bool allowOverlap = false;
    AudioHandle audioHandle;
};

/// Whenever it becomes enabled.
class UIPlayAudioOnAwake : public UIPlayAudioBase {
    void OnEnable() override { Play(); }
};

/// At each click of the button on its object.
class UIPlayAudioOnClick : public UIPlayAudioBase {
    void OnAwake() override;
    void OnDestroy() override;
    void OnClick() { Play(); }

    Handle<Button> button;
};

/// Whenever the toggle on its object is turned on.
class UIPlayAudioOnToggleClick : public UIPlayAudioBase {
    void OnAwake() override;
    void OnDestroy() override;
    void OnToggled(bool isOn);

    Handle<Toggle> toggle;
};

/// In a loop while it is enabled, and from the start at each app event of its id.
class UIPlayAudioOnLoop : public UIPlayAudioBase {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Restart(const Object&) { Play(ChannelGroup::Default, 0, true); }

    int eventId = 0;
};

} // namespace Tamberlis::inline UI
