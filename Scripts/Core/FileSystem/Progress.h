#pragma once

#include <numeric>

#include "Platform/Assets/AssetBundle.h"

namespace Tamberlis::inline FileSystem {

/// Passes each new fraction on, scaled to run from `start` over `share`. Empty when `progress` is.
inline ProgressHandler ScaledProgress(ProgressHandler progress, float start, float share) {
    if (!progress) return nullptr;
    return [=, last = New<std::optional<float>>()](float fraction) {
        if (std::exchange(*last, fraction) != fraction) progress(start + fraction * share);
    };
}

/// One handler for each of several loads, which together report their mean. All are empty when `progress` is.
inline std::vector<ProgressHandler> SharedProgress(const ProgressHandler& progress, size_t count) {
    std::vector<ProgressHandler> handlers(count);
    const auto fractions = New<std::vector<float>>(count);
    for (size_t i = 0; progress && i < count; ++i) {
        handlers[i] = [=](float fraction) {
            if (std::exchange((*fractions)[i], fraction) == fraction) return;
            progress(std::reduce(fractions->begin(), fractions->end()) / static_cast<float>(count));
        };
    }
    return handlers;
}

} // namespace Tamberlis::inline FileSystem
