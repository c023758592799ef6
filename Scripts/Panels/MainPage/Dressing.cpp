/*
 * Changes a piece of the cat's clothing through ConsumeItem requests. The waiting period is
 * checked first, then the slot the piece belongs to, which decides whether another piece has to
 * come off beforehand.
 */
#include "Scripts/Panels/MainPage/Dressing.h"

#include <algorithm>

#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::Panels {
namespace {

constexpr int FirstDressingDay = 7;
constexpr std::uint32_t EarlyClothes[] = {80030102, 80030103, 80030104, 80040102, 80040103, 80040104};

constexpr int WoundedTip = 3;
constexpr int ShyTip = 30;
/// It arrives shy rather than hurt.
constexpr std::uint32_t ShyCat = 700103;

int DaysToWait(std::uint32_t catId, std::uint32_t pieceId) {
    if (std::ranges::count(EarlyClothes, pieceId) > 0) return 0;
    // After 5 days together 2 remain; zero or less lets the piece through.
    return FirstDressingDay - DataSetManager::GetCatAccompanyDays(catId);
}

} // namespace

Task<> ChangeClothes(std::uint32_t pieceId, int stackIndex) {
    const auto cat = DataSetManager::GetPetInfo(0);
    if (cat->ObjectId->empty()) co_return;
    if (const int days = DaysToWait(cat->Id, pieceId); days > 0) {
        co_return Prompts::ShowTip(cat->Id == ShyCat ? ShyTip : WoundedTip, {std::to_string(days)});
    }
    const std::uint32_t worn = cat->Clothes->ValueOr(static_cast<int>(ShopDecorationConfig::At(pieceId).PartsTypo));
    // Stays 0 if the slot is empty or holds this very piece, so nothing is removed first and a
    // single request does the change.
    const int wornIndex = worn == 0 || worn == pieceId ? 0 : DataSetManager::GetBackpackIndex(worn);
    // Each reply toggles its piece on the cat, so the two must not cross.
    if (wornIndex != 0) co_await NetworkManager::ConsumeItem(worn, wornIndex, "");
    co_await NetworkManager::ConsumeItem(pieceId, stackIndex, worn == pieceId ? "" : cat->ObjectId());
}

} // namespace Tamberlis::Panels
