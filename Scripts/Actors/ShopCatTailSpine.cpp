/*
 * Alternates between an endless random swish and single flicks on the same track, with isFlicking
 * keeping the two apart.
 */
#include "Scripts/Actors/ShopCatTailSpine.h"

#include <utility>

#include "Platform/Base/Random.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis {

Task<> ShopCatTailSpine::IdleTask(CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        const Ref<Playback> swish = Play(0, Random::Range(0, 10) % 2 == 1 ? "stand2" : "stand", false);
        co_await WaitUntil(*this, [swish] { return swish->IsComplete(); }, token);
    }
}

void ShopCatTailSpine::OnEnable() {
    if (hasFlicked && !isFlicking) idleTask.Run();
}

Task<> ShopCatTailSpine::Flick(std::string side) {
    if (std::exchange(isFlicking, true)) co_return;
    hasFlicked = true;
    // Waits until the swish loop has really ended, or it could start another swish over the flick.
    co_await idleTask.CancelAsync();
    co_await Finishes(Play(0, side, false));
    isFlicking = false;
    // If the object was disabled meanwhile, OnEnable restarts the swish later.
    if (IsActiveAndEnabled()) idleTask.Run();
}

} // namespace Tamberlis
