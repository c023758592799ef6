/*
 * Leads the user through a single and then a tenfold draw, keeping the stage in the save data and
 * the position in Tutorial::Step. GuideInit runs when the panel opens and after each reveal, and
 * picks the next draw from both values. A failed draw goes to GuideDrawAgain instead.
 */
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Panels/LuckyDraw/LuckyDrawPanel.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

/// SaveData::IsLuckyDraw.
enum Stage : std::uint32_t { SingleDraw = 2, TenFoldDraw = 3 };

enum Step : std::uint32_t { OneTicket = 30, TenTickets = 32, TenTicketsAgain = 33, DrawsDone = 34, Farewell = 35 };

} // namespace

void LuckyDrawPanel::GuideInit() {
    SaveData& save = *SaveManager::Data();
    // Has to be tested first: at stage 2 and step 30 the next branch would also match and repeat
    // the single draw.
    if (save.IsLuckyDraw == SingleDraw && Tutorial::Step() <= TenTickets) {
        save.IsLuckyDraw = TenFoldDraw;
        Tutorial::Step() = TenTickets;
        Tutorial::PointAt(*DataSet->GuideTenCoin);
    } else if (Tutorial::Step() <= OneTicket) {
        save.IsLuckyDraw = SingleDraw;
        Tutorial::Step() = OneTicket;
        Tutorial::PointAt(*DataSet->GuideOneCoin);
    } else if (save.IsBreakpoint && save.IsLuckyDraw == TenFoldDraw) {
        Tutorial::Step() = Farewell;
    }
}

void LuckyDrawPanel::GuideLuckyDrawOver() {
    GuideInit();
    if (Tutorial::Step() >= DrawsDone) Tutorial::PointAt(*DataSet->GuideQuit);
}

void LuckyDrawPanel::GuideDrawAgain() {
    const bool single = lotteryIndex == 1;
    // Puts back the count from before the lever was pulled, which had lowered it to "10" or "0".
    DataSet->TextMoney = single ? "11" : "10";
    // Left past the draw, the tutorial would resume without it.
    if (!single) Tutorial::Step() = TenTicketsAgain;
    Tutorial::PointAt(single ? *DataSet->GuideOneCoin : *DataSet->GuideTenCoin);
}

} // namespace Tamberlis::Panels
