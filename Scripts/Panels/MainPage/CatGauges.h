#pragma once

#include <array>

#include "Platform/Tasks/Task.h"
#include "Scripts/Panels/MainPage/MainPageDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The current cat's hunger, cleanliness and mood, as gauges that only ever climb, and their buff marks.
class CatGauges : public Tracked {
public:
    explicit CatGauges(ModelOf<MainPageDataSet> view) : view(std::move(view)) {}

    /// Reads the cat's values and buffs; the gauges stay where they are.
    void ReadCat();
    void Empty();
    /// Climbs to the values last read. Climbs that overlap add their steps together.
    Task<> OnCatState();

private:
    using Ratios = std::array<float, 3>;

    /// Tells whether any gauge was still below its goal.
    bool Climb(const Ratios& goals);

    ModelOf<MainPageDataSet> view;
    /// Each value as a share of its maximum.
    Ratios ratios{};
};

} // namespace Tamberlis::Panels
