#pragma once

#include <optional>
#include <utility>

#include "Scripts/Game/Ads/AdVertising.h"

namespace Tamberlis::Panels {

/// A screen's offer of a rewarded video.
class RewardedVideo : public Tracked {
public:
    /// Shows the video and gives its report; nothing when there is no video, or the offer was withdrawn meanwhile.
    Task<std::optional<AdReport>> Watch();
    /// For the screen's closing.
    void Withdraw() { std::exchange(offer, {}).Cancel(); }

private:
    CancellationSource offer;
};

} // namespace Tamberlis::Panels
