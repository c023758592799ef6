/*
 * Creates the SDK provider when the component starts, then runs a show as a coroutine: preload,
 * wait for loading to finish, stop on an error, show, wait for the end, report.
 */
#include "Scripts/Game/Ads/AdVertising.h"

#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Game/Ads/AdProviderSdk.h"

namespace Tamberlis::inline Logic {

Handle<AdVertising> AdVertising::Instance() {
    return RunState<Handle<AdVertising>>();
}

void AdVertising::OnStart() {
    RunState<Handle<AdVertising>>() = this;
    adProviders.push_back(New<AdProviderSdk>(*AdSdk::Current()));
    for (const auto& provider : adProviders) provider->InitAdSDK();
}

Task<> AdVertising::ShowAdCorouting(bool award, int index, std::function<void(const AdReport&)> callback,
                                    CancellationToken token) {
    const auto provider = adProviders[index];
    // Moves an idle provider to Loading and clears its old error. Without it the wait below would
    // pass at once on NotLoaded, with no video requested.
    provider->PreloadAd();
    if (provider->CheckAdReady(award ? AdType::Reward : AdType::Cutin) != AdStateType::Loaded) {
        // The lambda holds its own Ref, which keeps the provider alive while the coroutine is
        // suspended.
        co_await WaitUntil([provider] { return provider->CheckAdReady(AdType::Reward) != AdStateType::Loading; },
                           token);
    }
    if (!provider->GetError(AdType::Reward).empty()) co_return;
    Console::Log("加载成功，开始播放-->");
    provider->ShowAd(AdType::Reward);
    co_await WaitUntil([provider] { return provider->IsFinished(); }, token);
    if (callback) callback(*provider->GetAdMsgInfo());
}

} // namespace Tamberlis::inline Logic
