#pragma once

namespace Tamberlis::inline Logic {

/// Why the reward popup opens; its parameter.
enum class PromptType { SignIn, LuckyDraw, VideoAward, Activity, AttributeDailyRewards, SuitAward };

} // namespace Tamberlis::inline Logic
