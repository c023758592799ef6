/*
 * Declares a provider whose state is changed by SDK callbacks and read by polling. The nested
 * listener classes are only named here and defined in the source file, where they reach the
 * private fields through a reference to the provider.
 */
#pragma once

#include <memory>

#include "Platform/Device/AdSdk.h"
#include "Scripts/Game/Ads/IAdProvider.h"
#include "Scripts/Game/Settings.h"

namespace Tamberlis::inline Logic {

/// The provider over the device's advertising SDK.
class AdProviderSdk : public IAdProvider {
public:
    explicit AdProviderSdk(AdSdk& sdk) : sdk(sdk) {}

    // These are functions, not constants, so each use reads the settings current at that moment.
    static const std::string& APP_KEY() { return Settings::Current().AdAppKey; }
    static const std::string& APP_ID() { return Settings::Current().AdAppId; }
    static const std::string& REWARD_AD_ID() { return Settings::Current().RewardedAdId; }
    static const std::string& CUTIN_AD_ID() { return Settings::Current().InterstitialAdId; }
    static constexpr auto BANNER_AD_ID = "";

    void InitAdSDK() override;
    void PreloadAd() override { LoadRwardAd(false); }
    void LoadRwardAd(bool force) override;
    void LoadInterstitial(bool force) override;
    void ShowAd(AdType type) override;
    AdStateType CheckAdReady(AdType type) const override;
    bool IsFinished() const override { return adClosedFlag; }
    bool HasReward() const override { return adReward; }
    bool HasClick() const override { return adClick; }
    std::string GetError(AdType type) const override;
    Ref<AdReport> GetAdMsgInfo() const override { return adAdMsgInfo; }
    void Purge() override;

private:
    class InitListener;
    class RewardListener;
    class InterstitalListener;

    void EndShow(const AdCallbackInfo& info);

    AdSdk& sdk;
    // These three flags describe the latest show only; ShowAd resets them together.
    bool adClosedFlag = false;
    bool adReward = false;
    bool adClick = false;
    // Made with the provider and never replaced, so ShowAd and EndShow can dereference it without
    // a check. GetAdMsgInfo shares this object, not a copy.
    Ref<AdReport> adAdMsgInfo = New<AdReport>();
    AdStateType adRewardState = AdStateType::NotLoaded;
    AdStateType adInterstitialState = AdStateType::NotLoaded;
    AdSdk::Extras jsonmap;
    // Empty until InitAdSDK fills them, and again after Purge.
    std::shared_ptr<AdInitListener> initListener;
    std::shared_ptr<InterstitialListener> interstitalListener;
    std::shared_ptr<RewardedVideoListener> rewardListener;
    bool init = false;
    std::string adRewardError;
    std::string adInterstitalError;
};

} // namespace Tamberlis::inline Logic
