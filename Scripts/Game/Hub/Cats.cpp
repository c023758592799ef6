/*
 * Answers questions about the user's cats: which one is shown, how long it has been here, and
 * which skeleton and animation prefix fit its state. The lookups read MyCat()->PetInfo, and the
 * day counts start from the hub's login time. The names combine those counts and the cat's values
 * with its shop row.
 */
#include <algorithm>

#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr int FirstWeek = 7;
// A value counts as low strictly below this share: of a full 100, 59 is low and 60 is not.
constexpr float LowShare = 0.6f;

uint32_t ShownCat() {
    const uint32_t current = DataSetManager::MyUser()->PetID;
    return current == 0 ? DataSetManager::FirstCat : current;
}

// Gives null for an unknown id, so callers check IsHasCat or the result first.
Ref<IPetDataSet> FindCat(uint32_t id) {
    return DataSetManager::MyCat()->PetInfo->ValueOr(id);
}

/// At least 1: the hub's clock stands at the login, and a cat may be adopted after it.
int DayCountSince(DateTime start) {
    // A cat adopted 50 hours before the login gives 2 + 1 = 3. One adopted 30 hours after it gives
    // -1 + 1 = 0, which is raised to 1.
    return std::max(1, (DataSetManager::GetToday() - start).Days() + 1);
}

bool IsLow(const IPetDataSet& cat, const ShopCatsConfig& row) {
    // A full value of 0 never counts as low, which also avoids a division by zero.
    const auto below = [](float value, int full) { return full > 0 && value / static_cast<float>(full) < LowShare; };
    return below(cat.HungryValue, row.Food_value) || below(cat.CleanValue, row.Clean_value) ||
           below(cat.MoodValue, row.Happy_value);
}

} // namespace

Ref<IPetDataSet> DataSetManager::GetPetInfo(uint32_t id) {
    const auto cat = FindCat(id == 0 ? MyUser()->PetID() : id);
    return cat ? cat : DataSetFactory::Instantiate<IPetDataSet>();
}

// Once the blank cat is stored, IsHasCat is true for this id, so use GetPetInfo for a plain
// lookup.
Ref<IPetDataSet> DataSetManager::GetTempCat(uint32_t id) {
    auto& cat = (*MyCat()->PetInfo)[id];
    if (!cat) cat = DataSetFactory::Instantiate<IPetDataSet>();
    return cat;
}

// Only sends the request; PetID is not changed here.
void DataSetManager::SetDefaultCat(uint32_t id) {
    if (IsHasCat(id)) NetworkManager::ChangeCatState(id, 1).Forget();
}

bool DataSetManager::IsHasCat(uint32_t id) {
    return MyCat()->PetInfo->Contains(id);
}

bool DataSetManager::IsCatInSpecial(uint32_t id) {
    return IsHasCat(id) && GetCatAdoptDays(id) < FirstWeek;
}

int DataSetManager::GetCatAdoptDays(uint32_t id) {
    return IsHasCat(id) ? DayCountSince(FindCat(id)->GetPetDate) : 0;
}

int DataSetManager::GetCatAccompanyDays(uint32_t id) {
    return IsHasCat(id) ? DayCountSince(FindCat(id)->GetStatTime) : 0;
}

std::string DataSetManager::CatName() {
    const auto& row = ShopCatsConfig::At(ShownCat());
    // Day 7 still gives Spine1 and day 8 gives Spine2. A cat that the user does not have counts 0
    // days and so gets Spine1.
    return GetCatAdoptDays(row.Id) <= FirstWeek ? row.Spine1 : row.Spine2;
}

std::string DataSetManager::CatNameEvent() {
    const auto cat = FindCat(ShownCat());
    // Without a stored cat there are no values to judge, so the plain "/" is used.
    return CatName() + (cat && IsLow(*cat, ShopCatsConfig::At(ShownCat())) ? "_Z/" : "/");
}

bool DataSetManager::IsCatHasHat() {
    return GetPetInfo(0)->Clothes->Contains(static_cast<int>(ShopDecorationConfig::PartsTypoType::Head));
}

} // namespace Tamberlis::inline Logic
