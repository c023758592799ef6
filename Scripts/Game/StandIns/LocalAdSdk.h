/*
 * Stands in for an advertising SDK by playing a card of its own. Rewarded videos and interstitials
 * keep a listener each, while loading and showing are templates over the listener type, so that
 * both kinds can go through the same code.
 */
#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Device/AdSdk.h"
#include "Platform/Scene/Prefab.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Logic {

/// Shows a five-second card of its own for every advertisement, and rewards only one that is watched to its end.
class LocalAdSdk : public AdSdk, public Tracked {
public:
    void SetConsentLevel(int) override {}
    void Initialize(const std::string& appId, const std::string& appKey,
                    std::weak_ptr<AdInitListener> listener) override;

    void SetRewardedVideoListener(std::weak_ptr<RewardedVideoListener> listener) override { rewarded = listener; }
    void LoadRewardedVideo(const std::string& placement, const Extras&) override;
    void ShowRewardedVideo(const std::string& placement) override;

    void SetInterstitialListener(std::weak_ptr<InterstitialListener> listener) override { interstitial = listener; }
    void LoadInterstitial(const std::string& placement, const Extras&) override;
    void ShowInterstitial(const std::string& placement) override;

private:
    // The listener and the name are taken by value, as a task can outlive its caller's arguments
    // and a reference could dangle after a wait.
    template <class Listener>
    Task<> Load(std::weak_ptr<Listener> listener, std::string placement);
    template <class Listener>
    Task<> Show(std::weak_ptr<Listener> listener, std::string placement);
    Task<bool> PlayCard();

    // Weak, so this object does not keep the listener alive; it must be locked before each use.
    std::weak_ptr<RewardedVideoListener> rewarded;
    std::weak_ptr<InterstitialListener> interstitial;
    Ref<Prefab> card;
};

} // namespace Tamberlis::inline Logic
