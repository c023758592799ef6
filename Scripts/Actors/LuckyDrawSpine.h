#pragma once

#include "Platform/Skeleton/SkeletonView.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Core/Widgets/LotteryFunction.h"

namespace Tamberlis {

/// The show of the lucky-draw machine; the draw itself is the server's.
class LuckyDrawSpine : public Component {
public:
    /// Makes that skeleton the machine's cat.
    void SetCatSpine(Handle<SkeletonView> sg);
    /// A draw begins, with 1 or 10 coins.
    void CoinConsume(int coinNumber);
    /// Pulls the lever, unless the last pull is still running.
    Task<> PullTod();

    void Describe(Fields& fields) override;

    /// The seconds from the pull to the end of the reel.
    float DelayShowResult = 2;

private:
    void OnStart() override;
    void PlayCat(const char* once, const char* thenLooping);

    Handle<LotteryFunction> lottery;
    Handle<SkeletonView> items;
    Handle<SkeletonView> coinAndTod;
    Handle<SkeletonView> cat;
    Handle<SkeletonView> catFace;
    Handle<SkeletonView> ticketEffect;
    bool isTodPlaying = false;
};

} // namespace Tamberlis
