/*
 * Loads and shows ads through the SDK and records the outcome for callers that poll. Requests go
 * out from the provider's methods; answers come back to three listeners, which write into the
 * provider's fields. InitAdSDK has to come first, and its success registers the two ad listeners
 * and loads the first rewarded video. ShowAd clears the flags and report of the previous show,
 * callbacks then set the click and reward flags, and closing copies them into the report through
 * EndShow.
 */
#include "Scripts/Game/Ads/AdProviderSdk.h"

#include <fmt/format.h>

#include "Platform/Base/Console.h"

namespace Tamberlis::inline Logic {

using Words = const std::string&;
using Info = const AdCallbackInfo&;

class AdProviderSdk::InitListener : public AdInitListener {
public:
    explicit InitListener(AdProviderSdk& del) : del(del) {}

    void OnSuccess() override {
        // Set before the load below, since LoadRwardAd returns at once while this is false. The
        // listeners are registered before it too, so that they hear its answer.
        del.init = true;
        del.sdk.SetInterstitialListener(del.interstitalListener);
        del.sdk.SetRewardedVideoListener(del.rewardListener);
        del.LoadRwardAd(false);
        Console::Log("Developer Develop callback SDK initSuccess");
    }
    void OnFailure(Words message) override {
        del.init = false;
        Console::Log("Developer callback SDK initFail:" + message);
    }

private:
    // A plain reference: the provider must outlive every callback.
    AdProviderSdk& del;
};

class AdProviderSdk::RewardListener : public RewardedVideoListener {
public:
    explicit RewardListener(AdProviderSdk& del) : del(del) {}

    void OnLoaded(Words) override {
        del.adRewardState = AdStateType::Loaded;
        Log("onRewardedVideoAdLoaded");
    }
    // Back in NotLoaded, an unforced load may try again. The code stays readable through GetError
    // until the next load clears it.
    void OnLoadFailed(Words, Words code, Words message) override {
        del.adRewardState = AdStateType::NotLoaded;
        del.adRewardError = code;
        Log("onRewardedVideoAdLoadFail", ":code" + code + "--message:" + message);
    }
    void OnPlayStart(Words, Info) override { Log("onRewardedVideoAdPlayStart"); }
    void OnPlayEnd(Words, Info) override { Log("onRewardedVideoAdPlayEnd"); }
    // Sets the flag so that a caller waiting on IsFinished goes on. EndShow is not called here, so
    // the report has no "IsReward" yet and IsRewarded reads it as unrewarded.
    void OnPlayFailed(Words, Words code, Words message) override {
        del.adClosedFlag = true;
        Log("onRewardedVideoAdPlayFail", "code:" + code + "---message:" + message);
    }
    void OnClosed(Words, bool isReward, Info info) override {
        // Has to precede the load: LoadRwardAd(false) does nothing in any other state. The next
        // video is thus requested as soon as one closes.
        del.adRewardState = AdStateType::NotLoaded;
        del.LoadRwardAd(false);
        // The report takes its reward from adReward, which OnReward sets; `isReward` is only
        // logged. A reward therefore has to arrive before the close to be counted in the report.
        del.EndShow(info);
        Log("onRewardedVideoAdPlayClosed", isReward ? "isReward:True" : "isReward:False");
    }
    void OnClicked(Words, Info) override {
        del.adClick = true;
        Log("onRewardVideoAdPlayClicked");
    }
    void OnReward(Words, Info) override {
        del.adReward = true;
        Log("onReward");
    }

private:
    static void Log(Words callback, Words details = {}) { Console::Log("Developer " + callback + "------" + details); }

    AdProviderSdk& del;
};

class AdProviderSdk::InterstitalListener : public InterstitialListener {
public:
    explicit InterstitalListener(AdProviderSdk& del) : del(del) {}

    void OnLoaded(Words placement) override {
        del.adInterstitialState = AdStateType::Loaded;
        Log("Load", placement);
    }
    void OnLoadFailed(Words placement, Words code, Words message) override {
        del.adInterstitalError = code;
        del.adInterstitialState = AdStateType::NotLoaded;
        Log("LoadFail", placement + "--code:" + code + "--msg:" + message);
    }
    void OnShown(Words placement, Info) override { Log("Show", placement); }
    void OnShowFailed(Words placement) override {
        del.adClosedFlag = true;
        Log("FailedToShow", placement);
    }
    void OnClosed(Words placement, Info info) override {
        // Forced, so the next interstitial is requested whatever the state is.
        del.LoadInterstitial(true);
        del.EndShow(info);
        Log("Close", placement);
    }
    void OnClicked(Words placement, Info) override {
        del.adClick = true;
        Log("Click", placement);
    }
    void OnPlayStart(Words placement, Info) override { Log("StartPlayingVideo", placement); }
    void OnPlayEnd(Words placement, Info) override {
        // For an interstitial, a video played to its end counts as the reward; OnClosed then
        // writes it to the report.
        del.adReward = true;
        del.adClosedFlag = true;
        Log("EndPlayingVideo", placement);
    }
    void OnPlayFailed(Words placement, Words code, Words message) override {
        del.adClosedFlag = true;
        Log("FailedToPlayVideo", placement + "--code:" + code + "--msg:" + message);
    }

private:
    static void Log(Words callback, Words details) {
        Console::Log("Developer callback onInterstitialAd" + callback + " :" + details);
    }

    AdProviderSdk& del;
};

void AdProviderSdk::InitAdSDK() {
    // The listeners are made before Initialize because OnSuccess hands two of them to the SDK.
    initListener = std::make_shared<InitListener>(*this);
    interstitalListener = std::make_shared<InterstitalListener>(*this);
    rewardListener = std::make_shared<RewardListener>(*this);
    sdk.SetConsentLevel(0);
    sdk.Initialize(APP_ID(), APP_KEY(), initListener);
}

void AdProviderSdk::LoadRwardAd(bool force) {
    // An unforced load starts only from NotLoaded, so repeated calls while one is Loading or
    // Loaded send nothing. `force` overrides the state but not a missing initialisation.
    if (!init || (adRewardState != AdStateType::NotLoaded && !force)) return;
    // State and error are reset before the request, so that an answer arriving within the call is
    // not overwritten.
    adRewardState = AdStateType::Loading;
    adRewardError.clear();
    sdk.LoadRewardedVideo(REWARD_AD_ID(), jsonmap);
}

void AdProviderSdk::LoadInterstitial(bool force) {
    if (adInterstitialState != AdStateType::NotLoaded && !force) return;
    adInterstitialState = AdStateType::Loading;
    adInterstitalError.clear();
    sdk.LoadInterstitial(CUTIN_AD_ID(), jsonmap);
}

void AdProviderSdk::ShowAd(AdType type) {
    // Cleared in place: a Ref obtained from GetAdMsgInfo earlier points to this same report, so
    // its contents must be read before the next show.
    adAdMsgInfo->clear();
    // Without this reset, IsFinished would still be true from the previous show and a waiting
    // caller would go on at once.
    adClick = adClosedFlag = adReward = false;
    if (type == AdType::Reward) {
        // The loaded video is used up by showing it; NotLoaded lets the next unforced load go out.
        adRewardState = AdStateType::NotLoaded;
        sdk.ShowRewardedVideo(REWARD_AD_ID());
        (*adAdMsgInfo)["REWARD_AD_ID"] = REWARD_AD_ID();
    } else if (type == AdType::Cutin) {
        adInterstitialState = AdStateType::NotLoaded;
        sdk.ShowInterstitial(CUTIN_AD_ID());
        (*adAdMsgInfo)["CUTIN_AD_ID"] = CUTIN_AD_ID();
    }
}

AdStateType AdProviderSdk::CheckAdReady(AdType type) const {
    if (!init || type == AdType::Banner) return AdStateType::NotLoaded;
    return type == AdType::Reward ? adRewardState : adInterstitialState;
}

std::string AdProviderSdk::GetError(AdType type) const {
    // Without this, a show would wait for an end that no listener is there to hear.
    if (!init) return "not initialised";
    return type == AdType::Reward ? adRewardError : adInterstitalError;
}

void AdProviderSdk::Purge() {
    initListener = nullptr;
    interstitalListener = nullptr;
    rewardListener = nullptr;
    sdk.SetRewardedVideoListener({});
}

void AdProviderSdk::EndShow(const AdCallbackInfo& info) {
    auto& report = *adAdMsgInfo;
    report["IsReward"] = adReward ? "1" : "0";
    report["a"] = adClick ? "1" : "0";
    report["network_firm_id"] = std::to_string(info.network_firm_id);
    report["adsource_id"] = info.adsource_id;
    // Up to 15 significant digits without trailing zeros: 0.25 gives "0.25". Very small values get
    // an exponent: 0.000030517578125 gives "3.0517578125E-05".
    report["publisher_revenue"] = fmt::format("{:.15G}", info.publisher_revenue);
    report["channel"] = info.channel;
    report["sub_channel"] = info.sub_channel;
    // Set last, so that a caller that sees the flag set here finds the report filled.
    adClosedFlag = true;
}

} // namespace Tamberlis::inline Logic
