/*
 * Turns the cat's values into ratios and moves the three gauges towards them in small timed steps.
 * ReadCat only stores the ratios; OnCatState does the climbing and has to be called after it.
 */
#include "Scripts/Panels/MainPage/CatGauges.h"

#include <algorithm>

#include "Platform/Tasks/Waits.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {
namespace {

// A gauge's icon covers the first part of its bar.
constexpr float EmptyFill = 0.255f;
// Together with EmptyFill this makes 1, the full bar; FillPerPercent is a hundredth of it.
constexpr float FillRange = 0.745f;
constexpr float FillPerPercent = 0.00745f;
constexpr float FillPerStep = 0.028f;
constexpr double StepSeconds = 0.1;

float Ratio(float value, int maximum) {
    return maximum > 0 ? value / static_cast<float>(maximum) : 0;
}

bool IsBuffed(DateTime since) {
    return DataSetManager::GetToday() < since.AddHours(24);
}

std::string Percent(float value) {
    // Cuts off the fraction, so 99.9 reads 99%.
    return std::to_string(static_cast<int>(value)) + "%";
}

bool Step(Member<float>& fill, Member<std::string>& text, float goal, float ratio) {
    const bool below = fill < EmptyFill + goal * FillRange;
    if (below) fill += FillPerStep;
    // After Empty the fill starts at 0, so the text stays at 0% for nine steps; the tenth reaches
    // 0.28 and reads 3%. Once the goal is met, the exact ratio replaces this estimate.
    text = Percent(below ? std::clamp((fill - EmptyFill) / FillPerPercent, 0.0f, 100.0f) : ratio * 100);
    return below;
}

} // namespace

void CatGauges::ReadCat() {
    const auto cat = DataSetManager::GetPetInfo(0);
    view->ActiveFood = IsBuffed(cat->GetBuffTimeA);
    view->ActiveClean = IsBuffed(cat->GetBuffTimeB);
    view->ActiveHappy = IsBuffed(cat->GetBuffTimeC);
    ratios = {};
    if (const auto* row = ShopCatsConfig::GetConfig(DataSetManager::MyUser()->PetID)) {
        ratios = {Ratio(cat->HungryValue, row->Food_value), Ratio(cat->CleanValue, row->Clean_value),
                  Ratio(cat->MoodValue, row->Happy_value)};
    }
}

void CatGauges::Empty() {
    view->FillFood = view->FillClean = view->FillHapply = 0;
    view->TextDegreeHungry = view->TextDegreeCleaning = view->TextDegreeMood = "0%";
}

Task<> CatGauges::OnCatState() {
    // Copied, so that a later ReadCat doesn't move the goals of a climb under way.
    const Ratios goals = ratios;
    while (Climb(goals)) co_await Delay(StepSeconds);
}

bool CatGauges::Climb(const Ratios& goals) {
    // Three separate calls, because || alone would skip the other gauges while the first still
    // climbs.
    const bool food = Step(view->FillFood, view->TextDegreeHungry, goals[0], ratios[0]);
    const bool clean = Step(view->FillClean, view->TextDegreeCleaning, goals[1], ratios[1]);
    const bool mood = Step(view->FillHapply, view->TextDegreeMood, goals[2], ratios[2]);
    return food || clean || mood;
}

} // namespace Tamberlis::Panels
