/*
 * Shows a board of seven daily rewards and claims the one for today. ShowBoard rebuilds everything
 * from the user's sign-in record and the award table, both on opening and whenever SigninUIUpdata
 * arrives. A claim does not alter the board by itself; seals and buttons follow the record at the
 * next rebuild. The plain and the doubled claim share BtnSignInAward, the latter after a rewarded
 * video.
 */
#include "Scripts/Panels/SignIn/SignInPanel.h"

#include "Platform/Base/Text.h"
#include "Scripts/Config/SignInConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr std::uint32_t LeaveStep = 27;

// One position per day, in day order, so day 1 uses index 0.
constexpr std::array<Vector2, DaysOnBoard> iconPos{
    {{-20, -250}, {265, -250}, {247, -521}, {-8, -521}, {-278, -521}, {-241, -804}, {30, -832.6f}}};

Ref<ISignInTodayDataSet> Today() {
    return DataSetManager::MyUser()->SignIn();
}

bool IsClaimed() {
    // Without a record this is false, so "not claimed" alone does not prove that there is
    // something to claim.
    return Today() && Today()->State == "8";
}

/// The seven rows of the user's round, in the order of their days; none unless the table has them all.
List<Ref<ISignInDataSet>> Round() {
    const auto& table = *DataSetManager::SignIn()->SignIn;
    if (!Today() || Today()->Today < 1 || Today()->Today > DaysOnBoard) return {};
    // The table holds two rounds one after the other: FirstRound 1 takes indexes 7 to 13, any
    // other value 0 to 6.
    const int first = Today()->FirstRound == 1 ? DaysOnBoard : 0;
    List<Ref<ISignInDataSet>> rows;
    for (int index = first; index < first + DaysOnBoard; ++index) {
        // Row i must be for day i + 1. A gap or a row out of order empties the whole board, so
        // rewards are never shown under the wrong day.
        if (!table.HasIndex(index) || table[index]->Day != index + 1) return {};
        rows.push_back(table[index]);
    }
    return rows;
}

void FillSlot(SignInDataSet::ListIconArrayElement& slot, int day, const ISignInDataSet& row) {
    const auto award = ParseAward(row.Info);
    slot.PosIcon = iconPos.at(day - 1);
    slot.TextIndex = DayNumerals.at(day - 1);
    slot.SpriteIcon = award ? AwardIcon<SignInConfig>(*award) : "";
    // The amount is the second field of the comma-separated Info, so "12,5" shows "+5". An award
    // that cannot be parsed leaves icon and amount blank.
    slot.TextAmount = award ? "+" + Text::Split(row.Info, ',')[1] : "";
    // With Today at 3, days 1 and 2 are sealed, and day 3 shines until it is claimed and is sealed
    // afterwards. Days 4 to 7 have neither mark.
    slot.ActiveSeal = day < Today()->Today || (day == Today()->Today && IsClaimed());
    slot.SpriteSeal = slot.ActiveSeal ? Format("seal-{0}", day) : "";
    slot.ActiveShining = day == Today()->Today && !IsClaimed();
}

} // namespace

PanelEventCollection SignInPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &SignInPanel::PanelEventClose},
        {PanelEventId::ReceiveAward, [this] { BtnSignInAward(0); }},
        {PanelEventId::DoubleReceiveAward, &SignInPanel::DoubleReceiveAward},
    };
}

void SignInPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::SigninUIUpdata, &SignInPanel::ShowBoard);
}

void SignInPanel::OnShow(const Object&) {
    ShowBoard();
    if (Tutorial::IsOn()) GuideInit();
}

void SignInPanel::ShowBoard() {
    const auto round = Round();
    // The day passed on counts from 1 to 7 within the round, as Today does, even when the rows are
    // those of days 8 to 14.
    DataSet->ListIcons->Resize(round.Count(), [&](int index, auto& slot) { FillSlot(slot, index + 1, *round[index]); });
    // The round's last row supplies the prizes listed apart from the icons. With no round, the
    // lists get a null award and the text is empty.
    const auto last = round.empty() ? nullptr : round.back();
    DataSet->ListFixeds = AwardElements(last ? last->FixedAward().get() : nullptr);
    DataSet->ListMultiples = AwardElements(last ? last->MultipleAward().get() : nullptr);
    DataSet->TextIndex = last ? last->Extra() : "";
    // Both buttons need a complete round as well as an unclaimed day.
    DataSet->ActiveGet = DataSet->ActiveDouble = last && !IsClaimed();
    DataSet->ActiveLine = IsClaimed();
}

// Must run after ShowBoard, since it reads the slots and ActiveGet. It lights the first slot
// whatever day it is.
void SignInPanel::GuideInit() {
    if (DataSet->ListIcons->Count() > 0) DataSet->ListIcons[0].ActiveShining = true;
    if (DataSet->ActiveGet) return Tutorial::PointAt(*DataSet->GuideGetPrice);
    // Today's award is taken, or the board did not arrive: the tutorial goes on to the way out.
    Tutorial::Step() = LeaveStep;
    Tutorial::PointAt(*DataSet->TransformQuit);
}

void SignInPanel::BtnSignInAward(int isdouble) {
    // This comes before the checks below, so the tutorial points to the way out even when there is
    // nothing to claim.
    if (Tutorial::IsOn()) Tutorial::PointAt(*DataSet->TransformQuit);
    if (!Today() || IsClaimed()) return;
    // The popup lets the user choose the seventh day's prize, and makes that claim itself.
    if (Today()->Today == DaysOnBoard)
        Prompts::ShowReward(PromptType::SignIn);
    else
        NetworkManager::SingIn(0, 0, isdouble, true).Forget();
}

Task<> SignInPanel::DoubleReceiveAward() {
    const auto report = co_await video.Watch();
    // No report, or one without a reward, claims nothing, and the plain claim stays available.
    if (report && IsRewarded(*report)) BtnSignInAward(1);
}

void SignInPanel::PanelEventClose() {
    Close();
    if (Tutorial::IsOn()) EventManager::Send(PanelEventHandlerId::SpineNPCGuideInit);
}

} // namespace Tamberlis::Panels
