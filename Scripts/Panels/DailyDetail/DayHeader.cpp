/*
 * Fills the head of the day's receipt in the model it is given: Init writes the names and the
 * date, MoneyInfoReset the sums. Init can also change the user's own data, as it picks a cat where
 * none is set.
 */
#include "Scripts/Panels/DailyDetail/DayHeader.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels::DayHeader {
namespace {

constexpr int LongestName = 14;
constexpr int ShortenedName = 6;

// The name given by the user wins over the one in the shop's table. A name of 15 is cut to its
// first 6 and "...", while one of 14 stays whole.
std::string CatName(std::uint32_t id) {
    const std::string name = DataSetManager::GetPetInfo(id)->Name;
    if (name.empty()) return ShopCatsConfig::At(id).Name;
    return Text::Length(name) > LongestName ? Text::Left(name, ShortenedName) + "..." : name;
}

} // namespace

void Init(DailyDetailDataSet& model, DateTime day) {
    // The 5th of March gives "0030501".
    model.TextID = "0" + day.ToString("MMdd") + "01";
    model.TextDate = day.ToString("yyyy-MM-dd");
    auto& pet = DataSetManager::MyUser()->PetID;
    if (pet == 0u) {
        pet = DataSetManager::FirstCat;
        model.TextTitleName = model.TextCatName = "小窝";
    } else {
        model.TextCatName = CatName(pet);
        model.TextTitleName = Format("{0}的小窝", model.TextCatName);
    }
}

void MoneyInfoReset(DailyDetailDataSet& model, DateTime day) {
    const bool hasTotals = DataSetManager::MyUser()->DaySum->Contains(DayKey(day));
    const auto yuan = [hasTotals](double amount) { return hasTotals ? Format("¥{0:0.00}", amount) : "¥0"; };
    const auto totals = Books::OfDay(day);
    // Rounding comes before the test for the colour, so a remainder of 0.001 counts as 0 and does
    // not show "¥0.00" in the income colour.
    const double surplus = Round(Books::DayBudget() + totals.Net(), 2);
    model.TextExpend = yuan(totals.Pay);
    model.TextIncome = yuan(totals.Income);
    model.TextBudget = FormatNumber(Books::DayBudget(), "0.00");
    model.TextSurplus = yuan(surplus);
    model.TextSurplusColor = hasTotals && surplus > 0 ? Labels::IncomeColor : Labels::ExpenseColor;
}

} // namespace Tamberlis::Panels::DayHeader
