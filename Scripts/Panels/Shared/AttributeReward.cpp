/*
 * Keeps at most one award waiting in the user's data until it is handed out, and records on the
 * device the day on which that was done.
 */
#include "Scripts/Panels/Shared/AttributeReward.h"

#include <algorithm>

#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {
namespace {

// The registration time in the key keeps the records of different accounts on one device apart.
std::string Key() {
    return std::to_string(DataSetManager::GetRegisterTime().Ticks()) + "CatPropertyReach";
}

} // namespace

void AttributeReward::Keep(const std::string& award) {
    if (!award.empty()) DataSetManager::MyUser()->DimensionalReward = award;
}

void AttributeReward::HandOut() {
    const std::string waiting = DataSetManager::MyUser()->DimensionalReward;
    if (waiting.empty()) return;
    // Exactly one comma is required: "12,5" is shown, "12,5,7" is not. Either way the text is
    // cleared and the day marked, so a malformed award does not come back.
    if (const auto award = ParseAward(waiting); award && std::ranges::count(waiting, ',') == 1)
        DataSetManager::GetLuckyHearten(award->OriginId, award->OriginNum, PromptType::AttributeDailyRewards);
    DataSetManager::MyUser()->DimensionalReward = "";
    MarkGiven();
}

void AttributeReward::MarkGiven() {
    Preferences::SetString(Key(), DataSetManager::GetToday().ToString());
}

bool AttributeReward::WasGivenToday() {
    const auto given = DateTime::TryParse(Preferences::GetString(Key()));
    return given && given->Date() == DataSetManager::GetToday().Date();
}

} // namespace Tamberlis::Panels
