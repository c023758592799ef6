/*
 * Draws the activity's days from two records, the activity itself and the user's progress in it,
 * and starts the claim of the current day. Days checks both records once, and ShowBoard relies on
 * that: a day in its list means that the user's record is there too. The last day is drawn on the
 * view model itself, the earlier ones in the list of icons.
 */
#include "Scripts/Panels/Activity/ActivityPanel.h"

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::Panels {
namespace {

// A state outside this list counts as claimable in Mark, just as Open does.
enum State { NotStarted = 1, Over = 2, Open = 7, Claimed = 8 };

constexpr int ActivityIsOverTip = 108;

// One place for each day but the last, in the order of the days.
constexpr std::array<Vector2, DaysOnBoard - 1> iconPos{
    {{-340, -530}, {250, -660}, {-240, -880}, {315, -1150}, {-285, -1270}, {240, -1485}}};

Ref<IActivityTodayDataSet> Record() {
    return DataSetManager::MyUser()->Activity();
}

/// The activity's days; none unless there is a record to go with them and the board has room for them.
List<Ref<IActivityDataSet>> Days() {
    const auto activity = DataSetManager::Activity();
    // More days than the board holds would run past the positions and numerals, so such an
    // activity shows none.
    if (!Record() || !activity || !activity->Days || activity->Days->Count() > DaysOnBoard) return {};
    // One missing day empties the whole list, which lets callers use each entry without a null
    // check.
    return activity->Days->Contains(nullptr) ? List<Ref<IActivityDataSet>>() : *activity->Days;
}

/// Marks a day of the path, or the view model itself for the last.
template <class Day>
void Mark(Day& shown, int day) {
    // Needs the user's record. With Day at 3 and a claim open, days 1 and 2 are sealed and day 3
    // shines; once claimed, days 1 to 3 are sealed and none shines.
    const int state = Record()->State;
    const bool claimable = state != NotStarted && state != Over && state != Claimed;
    shown.TextIndex = Format("第{0}天", DayNumerals.at(day - 1));
    shown.ActiveSeal = claimable ? day < Record()->Day : day <= Record()->Day;
    shown.ActiveShining = claimable && day == Record()->Day;
}

} // namespace

PanelEventCollection ActivityPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &ActivityPanel::Close},
        {PanelEventId::Activity, &ActivityPanel::PanelEventActivity},
    };
}

void ActivityPanel::RegisterEvents() {
    // A change redraws the days only; the name, title and tips are set when the panel opens.
    AddEventListener(PanelEventHandlerId::ActivityUIUpdata, &ActivityPanel::ShowBoard);
}

void ActivityPanel::OnShow(const Object&) {
    const auto activity = DataSetManager::Activity();
    DataSet->TextName = activity ? activity->Name() : "";
    DataSet->TextTitle = activity ? activity->Title() : "";
    DataSet->TextTips = activity ? activity->Tips() : "";
    ShowBoard();
    if (Record() && Record()->State == Over) Prompts::ShowTip(ActivityIsOverTip);
}

void ActivityPanel::ShowBoard() {
    const auto days = Days();
    // With no days the count less one is -1, hence the lower bound of zero.
    DataSet->ListIcons->Resize(std::max(0, days.Count() - 1));
    for (int index = 0; index < days.Count() - 1; ++index) {
        auto& node = DataSet->ListIcons[index];
        node.PosIcon = iconPos.at(index);
        node.Listdatas = AwardElements(days[index]->FixedAward().get());
        Mark(node, index + 1);
    }

    const auto last = days.empty() ? nullptr : days.back();
    DataSet->ListFixeds = AwardElements(last ? last->FixedAward().get() : nullptr);
    DataSet->ListMultiples = AwardElements(last ? last->MultipleAward().get() : nullptr);
    if (last) Mark(*DataSet, days.Count());
    // Testing the last day first also guards the record, since Days returns nothing without it.
    DataSet->GuideGetPrice->Owner().SetActive(last && Record()->State == Open);
}

void ActivityPanel::PanelEventActivity() {
    if (Record()->State == NotStarted || Record()->State == Claimed) return;
    // The popup lets the user choose the seventh day's prize, and makes that claim itself.
    if (Record()->Day == DaysOnBoard)
        Prompts::ShowReward(PromptType::Activity);
    else
        NetworkManager::Activity(0, 0).Forget();
}

} // namespace Tamberlis::Panels
