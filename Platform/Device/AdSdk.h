/*
 * Declares how the app asks for advertisements and hears what became of them. The app sets
 * Current, initializes the SDK, registers a listener for each kind of advertisement, then loads
 * and shows by placement. The requests return nothing, so success, failure and rewards are known
 * only from the listeners, whose callbacks name the placement they concern.
 */
#pragma once

#include <map>
#include <memory>
#include <string>

#include "Platform/Base/Ref.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {

/// What the advertising SDK tells about the advertisement that a callback concerns.
struct AdCallbackInfo {
    // The defaults make an info that nobody filled in read as zero and empty text.
    int network_firm_id = 0;
    std::string adsource_id;
    double publisher_revenue = 0;
    std::string channel;
    std::string sub_channel;
};

struct AdInitListener {
    virtual ~AdInitListener() = default;
    virtual void OnSuccess() = 0;
    virtual void OnFailure(const std::string& message) = 0;
};

// One listener serves every placement, so an implementation has to tell them apart by the
// argument. All callbacks are pure virtual and need a body, even those of no interest.
struct RewardedVideoListener {
    virtual ~RewardedVideoListener() = default;
    virtual void OnLoaded(const std::string& placement) = 0;
    virtual void OnLoadFailed(const std::string& placement, const std::string& code, const std::string& message) = 0;
    virtual void OnPlayStart(const std::string& placement, const AdCallbackInfo& info) = 0;
    virtual void OnPlayEnd(const std::string& placement, const AdCallbackInfo& info) = 0;
    virtual void OnPlayFailed(const std::string& placement, const std::string& code, const std::string& message) = 0;
    // Tells of the reward as well as OnReward does, so code that grants something in both places
    // must take care to grant it once.
    virtual void OnClosed(const std::string& placement, bool isReward, const AdCallbackInfo& info) = 0;
    virtual void OnClicked(const std::string& placement, const AdCallbackInfo& info) = 0;
    virtual void OnReward(const std::string& placement, const AdCallbackInfo& info) = 0;
};

struct InterstitialListener {
    virtual ~InterstitialListener() = default;
    virtual void OnLoaded(const std::string& placement) = 0;
    virtual void OnLoadFailed(const std::string& placement, const std::string& code, const std::string& message) = 0;
    virtual void OnShown(const std::string& placement, const AdCallbackInfo& info) = 0;
    // Carries no code or message, unlike OnPlayFailed, so the placement is all there is to report.
    virtual void OnShowFailed(const std::string& placement) = 0;
    virtual void OnClosed(const std::string& placement, const AdCallbackInfo& info) = 0;
    virtual void OnClicked(const std::string& placement, const AdCallbackInfo& info) = 0;
    virtual void OnPlayStart(const std::string& placement, const AdCallbackInfo& info) = 0;
    virtual void OnPlayEnd(const std::string& placement, const AdCallbackInfo& info) = 0;
    virtual void OnPlayFailed(const std::string& placement, const std::string& code, const std::string& message) = 0;
};

/// A source of advertisements. Every callback arrives on the main thread, after the call that caused it has returned.
/// Listeners are held weakly: one that is gone hears nothing.
class AdSdk {
public:
    using Extras = std::map<std::string, std::string>;

    /// The SDK of this run; the app sets it before it starts.
    static Ref<AdSdk>& Current() { return RunState<Ref<AdSdk>>(); }

    virtual ~AdSdk() = default;

    virtual void SetConsentLevel(int level) = 0;
    // The caller must keep the listener alive until it is answered: a shared_ptr made just for
    // this call would be gone before then.
    virtual void Initialize(const std::string& appId, const std::string& appKey,
                            std::weak_ptr<AdInitListener> listener) = 0;

    virtual void SetRewardedVideoListener(std::weak_ptr<RewardedVideoListener> listener) = 0;
    virtual void LoadRewardedVideo(const std::string& placement, const Extras& extras) = 0;
    virtual void ShowRewardedVideo(const std::string& placement) = 0;

    // Separate from the rewarded listener, so setting one leaves the other kind without a listener
    // until it gets its own.
    virtual void SetInterstitialListener(std::weak_ptr<InterstitialListener> listener) = 0;
    virtual void LoadInterstitial(const std::string& placement, const Extras& extras) = 0;
    virtual void ShowInterstitial(const std::string& placement) = 0;
};

} // namespace Tamberlis
