#include "Scripts/Panels/Shared/RewardedVideo.h"

#include "Platform/Tasks/Waits.h"

namespace Tamberlis::Panels {

Task<std::optional<AdReport>> RewardedVideo::Watch() {
    // One video must not be reported to two callers, so a second tap takes over from the first.
    Withdraw();
    const auto result = New<std::optional<AdReport>>();
    const auto keep = [result](const AdReport& report) { *result = report; };
    co_await SuppressCancellation(AdVertising::Instance()->ShowAdCorouting(true, 0, keep, offer.Token()));
    co_return *result;
}

} // namespace Tamberlis::Panels
