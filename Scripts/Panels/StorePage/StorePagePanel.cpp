/*
 * Runs the shop front: its buttons open other panels, and its texts, buttons and attention loops
 * are refreshed from the user's data, both on showing and when events arrive. OnShow takes either
 * the tutorial's path or the ordinary one with the greeting, the activity button and the letters;
 * the two money texts follow in both cases. The greeting opens a dialogue, whose end comes back as
 * DiaLoguefinish, so the sign-in button may be settled long after OnShow.
 */
#include "Scripts/Panels/StorePage/StorePagePanel.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/Format.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Shared/AttributeReward.h"
#include "Scripts/Panels/Shared/Letters.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

constexpr const char* GreetedDayKey = "qiandao8";
constexpr const char* SignInAction = "QianDao";
constexpr const char* SignInClaimed = "8";
constexpr int ActivityDayOpen = 7;

/// The first tutorial step that leads to each place.
enum Step : std::uint32_t { ToSignIn = 24, ToDraw = 28, ToHome = 37 };

std::string Today() {
    return DayKey(DataSetManager::GetToday());
}

bool IsRegistrationDay() {
    return Today() == DayKey(DataSetManager::GetRegisterTime());
}

// A stack that the inventory lacks gives an empty text, which differs from a stack of zero.
std::string AmountOf(const Ref<IInventoryDataSet>& stack) {
    return stack ? ToText(stack->Amount()) : "";
}

// The captures are copies because the returned handler runs after this call has returned.
auto Opens(int panelId, Object param = {}) {
    return [panelId, param] { PanelManager::Show(panelId, param); };
}

} // namespace

PanelEventCollection StorePagePanel::PanelEvents() {
    return {
        {PanelEventId::Close, &StorePagePanel::GoHome},
        {PanelEventId::ShowLuckyDraw, Opens(PanelId::LuckyDraw)},
        {PanelEventId::ShowSettingPage, Opens(PanelId::System)},
        {PanelEventId::ShowDailySignInPage, Opens(PanelId::SignIn)},
        {PanelEventId::ShowShopPage, Opens(PanelId::ShopItem)},
        {PanelEventId::ShowAdoptCatPage, Opens(PanelId::ShopDecoration)},
        {PanelEventId::ShowMainPage, &StorePagePanel::GoHome},
        {PanelEventId::ShowNpc, Opens(PanelId::Dialogue, "Tip")},
        {PanelEventId::ShowActivity, Opens(PanelId::Activity)},
        {PanelEventId::ShowLetter, Opens(PanelId::Mailbox)},
    };
}

void StorePagePanel::RegisterEvents() {
    using Event = PanelEventHandlerId;
    AddEventListener(Event::SpineNPCGuideInit, &StorePagePanel::GuideInit);
    AddEventListener(Event::GuideShopOver, &StorePagePanel::GuideShopOver);
    AddEventListener(Event::FundMoneyBind, &StorePagePanel::FundMoneyBind);
    AddEventListener(Event::LotteryMoneyBind, &StorePagePanel::LotteryMoneyBind);
    AddEventListener(Event::StoreNPCActive, [this](const Object& shown) { DataSet->ActiveNPC = shown.As<bool>(); });
    AddEventListener(Event::SigninUIUpdata, &StorePagePanel::SetPrizeRotate);
    AddEventListener(Event::ActivityUIUpdata, &StorePagePanel::SetPrizeRotate);
    // The reply's value is set aside here; DiaLoguefinish hands it out once the dialogue is over.
    AddEventListener(Event::CatUseItem, [](const Object& reply) {
        AttributeReward::Keep(reply.As<Ref<ConsumeItemResponse>>()->WowboyJingli);
    });
    AddEventListener(Event::DiaLoguefinish, &StorePagePanel::DiaLoguefinish);
    AddEventListener(Event::MailboxStar, &StorePagePanel::LetterInit);
}

void StorePagePanel::OnShow(const Object&) {
    // The visitor's dialogue, which shows the keeper itself, may have opened while this screen was loading.
    DataSet->ActiveNPC = !PanelManager::IsShown(PanelId::Dialogue);
    DataSet->ActiveMoney = false;
    // GuideInit overrides both flags set above, so they have to be set first.
    if (Tutorial::IsOn()) {
        GuideInit();
    } else {
        IsSignIn().Forget();
        IsActivity();
        LetterInit();
    }
    FundMoneyBind();
    LotteryMoneyBind();
}

void StorePagePanel::OnClose() {
    SetPrizeRotate();
    for (const auto* loop : {&DataSet->DoBg1, &DataSet->DoBg2, &DataSet->DoBg3}) (*loop)->Rewind();
}

void StorePagePanel::GoHome() {
    Close();
    PanelManager::Show(PanelId::MainPage);
}

void StorePagePanel::FundMoneyBind() {
    DataSet->TextFundMoney = AmountOf(DataSetManager::MyInventory()->MiaoMoney);
}

void StorePagePanel::LotteryMoneyBind() {
    DataSet->TextPrizeMoney = AmountOf(DataSetManager::MyInventory()->LotteryMoney);
    SetPrizeRotate();
}

void StorePagePanel::IsActivity() {
    const auto activity = DataSetManager::Activity();
    const DateTime now = Clock::UtcNow();
    // Both ends are exclusive and are compared with UTC; a missing activity hides the button.
    DataSet->ActiveActivity = activity && activity->TimeStart() < now && now < activity->TimeEnd();
}

void StorePagePanel::LetterInit() {
    DataSet->ActiveLetter = Letters::AnyUnread();
    // Rewinding before Beckon makes loops that are already playing start over, so the three run in
    // step.
    for (const auto* loop : {&DataSet->DoBg1, &DataSet->DoBg2, &DataSet->DoBg3}) {
        (*loop)->Rewind();
        Beckon(**loop, DataSet->ActiveLetter);
    }
}

void StorePagePanel::SetPrizeRotate() {
    const auto tickets = DataSetManager::MyInventory()->LotteryMoney();
    const auto signIn = DataSetManager::MyUser()->SignIn();
    const auto activity = DataSetManager::MyUser()->Activity();
    // Missing data counts differently per loop: without a ticket stack or a sign-in record the
    // loop is wanted, without an activity record it is not.
    Beckon(*DataSet->DoPrize, !tickets || tickets->Amount != 0);
    Beckon(*DataSet->DoSignin, !signIn || signIn->State != SignInClaimed);
    Beckon(*DataSet->DoActivity, activity && activity->State == ActivityDayOpen);
}

void StorePagePanel::Beckon(TweenBase& loop, bool wanted) const {
    if (wanted && IsShow())
        loop.Play();
    else
        loop.Rewind();
}

// The first visit of a day opens the dialogue and leaves the button to DiaLoguefinish; a later
// visit sets the button directly. The registration day gets neither.
Task<> StorePagePanel::IsSignIn() {
    if (IsRegistrationDay()) co_return;
    // Taken before the wait, so a reply that arrives after midnight is still booked to the day
    // that was checked.
    const std::string today = Today();
    const bool hasGreeted = Preferences::GetString(GreetedDayKey) == today;
    const bool allowed = co_await NetworkManager::CouldDoAction(SignInAction);
    if (hasGreeted) {
        DataSet->ActiveBtnSignIn = allowed;
        co_return;
    }
    PanelManager::Show(PanelId::Dialogue, allowed ? "PlayDailygood" : "PlayDailybad");
    Preferences::SetString(GreetedDayKey, today);
}

Task<> StorePagePanel::SetActiveBtnSignIn() {
    // During the tutorial the server is asked even on the registration day.
    if (!Tutorial::IsOn() && IsRegistrationDay()) co_return;
    const bool allowed = co_await NetworkManager::CouldDoAction(SignInAction);
    DataSet->ActiveBtnSignIn = allowed;
}

void StorePagePanel::DiaLoguefinish() {
    // Not awaited, so the reward does not wait for the server's answer about the button.
    SetActiveBtnSignIn().Forget();
    AttributeReward::HandOut();
}

void StorePagePanel::GuideInit() {
    DataSet->ActiveNPC = false;
    DataSet->ActiveMoney = true;
    Tutorial::Speak();
}

// Steps are tested from the highest down, as each test also holds for later steps. Step 30 fails
// the test for 37 but passes the one for 28, so the prize is pointed at; a step below 24 changes
// nothing.
void StorePagePanel::GuideShopOver() {
    if (Tutorial::Step() >= ToHome) {
        Tutorial::PointAt(*DataSet->TransformQuit);
        Tutorial::ShowHand();
    } else if (Tutorial::Step() >= ToDraw) {
        Tutorial::PointAt(*DataSet->TransformPrize);
    } else if (Tutorial::Step() >= ToSignIn) {
        // Switched on without asking the server, since the tutorial points at the sign-in next.
        DataSet->ActiveBtnSignIn = true;
        Tutorial::PointAt(*DataSet->TransformSignIn);
    }
}

} // namespace Tamberlis::Panels
