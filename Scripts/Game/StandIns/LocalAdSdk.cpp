/*
 * Plays a local card in the role of an ad video and reports each stage to a listener. Load keeps
 * the card's prefab in one member that rewarded and interstitial ads share, and Show needs it to
 * be there. The entry points at the end start these tasks without waiting, so results arrive only
 * through the listeners.
 */
#include "Scripts/Game/StandIns/LocalAdSdk.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Game/StandIns/AdCard.h"

namespace Tamberlis::inline Logic {
namespace {

const AdCallbackInfo CardInfo{.adsource_id = "card", .channel = "local"};

// The lock keeps the listener alive during the call; one that is already gone is skipped.
template <class Listener, class Callback, class... Arguments>
void Tell(const std::weak_ptr<Listener>& listener, Callback callback, const Arguments&... arguments) {
    if (const auto alive = listener.lock()) ((*alive).*callback)(arguments...);
}

} // namespace

void LocalAdSdk::Initialize(const std::string&, const std::string&, std::weak_ptr<AdInitListener> listener) {
    InvokeAfter(*this, 0, [listener] { Tell(listener, &AdInitListener::OnSuccess); });
}

template <class Listener>
Task<> LocalAdSdk::Load(std::weak_ptr<Listener> listener, std::string placement) {
    // A failed load overwrites the member too, after which a Show of either kind reports that
    // nothing is loaded.
    card = (co_await ResourceMgr::Instance().Load<Prefab>("Res/Prefabs/UI/AdCard.prefab")).Resource;
    if (card) {
        Tell(listener, &Listener::OnLoaded, placement);
    } else {
        Tell(listener, &Listener::OnLoadFailed, placement, "1", "the card is missing");
    }
}

template <class Listener>
Task<> LocalAdSdk::Show(std::weak_ptr<Listener> listener, std::string placement) {
    if (!card) {
        // Lets the caller's show request return before the listener hears of the failure.
        co_await NextFrame();
        co_return Tell(listener, &Listener::OnPlayFailed, placement, "2", "nothing is loaded");
    }
    const auto playing = PlayCard();
    co_await NextFrame();
    // Chosen at compile time, because OnClosed takes different arguments in the two listener
    // types. A rewarded ad watched to its end gives OnPlayStart, OnPlayEnd, OnReward and OnClosed
    // with true; one closed early gives OnPlayStart and OnClosed with false.
    constexpr bool isRewarded = std::is_same_v<Listener, RewardedVideoListener>;
    if constexpr (!isRewarded) Tell(listener, &Listener::OnShown, placement, CardInfo);
    Tell(listener, &Listener::OnPlayStart, placement, CardInfo);
    const bool watched = co_await playing;
    if (watched) Tell(listener, &Listener::OnPlayEnd, placement, CardInfo);
    if constexpr (isRewarded) {
        if (watched) Tell(listener, &Listener::OnReward, placement, CardInfo);
        Tell(listener, &Listener::OnClosed, placement, watched, CardInfo);
    } else {
        Tell(listener, &Listener::OnClosed, placement, CardInfo);
    }
}

Task<bool> LocalAdSdk::PlayCard() {
    const Handle shown(&card->Instantiate());
    const bool watched = co_await shown->GetComponent<AdCard>()->Play();
    // Removes the card whether it was watched or closed, but only after Play has ended, since Play
    // runs on a component of that card.
    shown->Destroy();
    co_return watched;
}

void LocalAdSdk::LoadRewardedVideo(const std::string& placement, const Extras&) {
    Load(rewarded, placement).Forget();
}

void LocalAdSdk::ShowRewardedVideo(const std::string& placement) {
    Show(rewarded, placement).Forget();
}

void LocalAdSdk::LoadInterstitial(const std::string& placement, const Extras&) {
    Load(interstitial, placement).Forget();
}

void LocalAdSdk::ShowInterstitial(const std::string& placement) {
    // The listener's type alone makes Show announce OnShown and leave out the reward.
    Show(interstitial, placement).Forget();
}

} // namespace Tamberlis::inline Logic
