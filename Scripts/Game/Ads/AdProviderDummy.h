/*
 * Answers each provider call with a fixed value and keeps no state.
 */
#pragma once

#include "Scripts/Game/Ads/IAdProvider.h"

namespace Tamberlis::inline Logic {

/// A provider without advertising: every show ends at once, with its reward.
class AdProviderDummy : public IAdProvider {
public:
    void InitAdSDK() override {}
    void PreloadAd() override {}
    void LoadRwardAd(bool) override {}
    void LoadInterstitial(bool) override {}
    void ShowAd(AdType) override {}
    // Not Loading, so a caller that waits for loading to finish goes on at once.
    AdStateType CheckAdReady(AdType) const override { return AdStateType::NotLoaded; }
    bool IsFinished() const override { return true; }
    bool HasReward() const override { return true; }
    bool HasClick() const override { return true; }
    std::string GetError(AdType) const override { return {}; }
    // A new report for each call, so a caller's changes stay its own. "IsReward" is "1", which
    // IsRewarded accepts.
    Ref<AdReport> GetAdMsgInfo() const override { return New<AdReport>(AdReport{{"IsReward", "1"}, {"a", "1"}}); }
    void Purge() override {}
    void HideCurrentAD() {}
};

} // namespace Tamberlis::inline Logic
