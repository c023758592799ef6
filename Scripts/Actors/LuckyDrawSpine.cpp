/*
 * Plays the animations of the machine, its cat and the prizes around a draw. CoinConsume starts
 * the reel and makes the lever ready, then PullTod plays the pull, waits, and ends the reel. The
 * isTodPlaying flag links the two.
 */
#include "Scripts/Actors/LuckyDrawSpine.h"

#include <string>
#include <utility>

#include "Platform/Scene/Fields.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis {
namespace {

constexpr float CoinSeconds = 1;
constexpr float PrizeFadeSeconds = 3;

} // namespace

void LuckyDrawSpine::Describe(Fields& fields) {
    fields.Add("lottery", lottery).Add("items", items).Add("coinAndTod", coinAndTod).Add("catFace", catFace);
    fields.Add("ticketEffect", ticketEffect).Add("DelayShowResult", DelayShowResult);
}

void LuckyDrawSpine::OnStart() {
    ticketEffect->GetTracks().Set(0, "animation", true);
    lottery->LotteryInit();
}

void LuckyDrawSpine::SetCatSpine(Handle<SkeletonView> sg) {
    cat = sg;
    cat->GetTracks().Set(0, DataSetManager::CatNameEvent() + "stand", true);
}

void LuckyDrawSpine::CoinConsume(int coinNumber) {
    isTodPlaying = false;
    lottery->LotteryStart();
    // The face and the prizes are queued below, and on a track that still played something they
    // would wait for its end first.
    for (const auto& view : {coinAndTod, catFace, cat, items}) {
        if (view) view->GetTracks().Clear(0);
    }
    // The animation is named after the number, so 10 coins play "10".
    coinAndTod->GetTracks().Set(0, std::to_string(coinNumber), false);
    catFace->GetTracks().Queue(0, "stand", true, CoinSeconds);
    PlayCat("stand2", "stand3");
    items->GetTracks().Queue(0, "animation", true, CoinSeconds);
}

Task<> LuckyDrawSpine::PullTod() {
    // The exchange returns the old value, so the first pull goes on and one made during the wait
    // returns at once.
    if (std::exchange(isTodPlaying, true)) co_return;
    coinAndTod->GetTracks().Set(0, "pull", false);
    PlayCat("start", "stand");
    catFace->GetTracks().Set(0, "start", false);
    catFace->GetTracks().SetEmpty(0, 0);
    // This fade lasts longer than the default wait of 2 seconds, so the prizes can still be fading
    // when the reel ends.
    items->GetTracks().SetEmpty(0, PrizeFadeSeconds);

    co_await Delay(DelayShowResult);
    lottery->LotteryDestory();
    isTodPlaying = false;
}

void LuckyDrawSpine::PlayCat(const char* once, const char* thenLooping) {
    // The machine has no cat until SetCatSpine is called.
    if (!cat) return;
    const std::string prefix = DataSetManager::CatNameEvent();
    cat->GetTracks().Set(0, prefix + once, false);
    cat->GetTracks().Queue(0, prefix + thenLooping, true);
}

} // namespace Tamberlis
