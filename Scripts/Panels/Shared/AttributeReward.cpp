#include "Scripts/Panels/Shared/AttributeReward.h"

#include <string>

#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {
namespace {

std::string Key() {
    return std::to_string(DataSetManager::GetRegisterTime().Ticks()) + "CatPropertyReach";
}

} // namespace

void AttributeReward::MarkGiven() {
    Preferences::SetString(Key(), DataSetManager::GetToday().ToString());
}

bool AttributeReward::WasGivenToday() {
    const auto given = DateTime::TryParse(Preferences::GetString(Key()));
    return given && given->Date() == DataSetManager::GetToday().Date();
}

} // namespace Tamberlis::Panels
