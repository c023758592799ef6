/*
 * Opens the message box and the reward popup for the rest of the game. Apart from the question
 * form, which calls the panel manager itself, the prompts go through one replaceable opener kept
 * in the run's state. The default opener shows a panel at once, but sends the reward popup through
 * a loading step that protects its award list.
 */
#include "Scripts/Game/Prompts.h"

#include "Platform/Base/RunState.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::inline Logic {
namespace {

/// While the popup loads, a later award may replace the list that it reads, so each opening brings its own along.
Task<> OpenRewardPopup(Object type) {
    const Ref<AwardList> awards = DataSetManager::LuckyDraw()->LuckyDrawAward();
    // Another opening may already be loading the popup. Waiting for it lets the next line find
    // that panel instead of loading a second one.
    co_await WaitUntil([] { return !PanelManager::IsLoading(PanelId::LuckyPrompt); });
    if (!PanelManager::Find(PanelId::LuckyPrompt)) co_await PanelManager::Load(PanelId::LuckyPrompt);
    // Loading can end without a panel, and then the popup is given up quietly.
    if (!PanelManager::Find(PanelId::LuckyPrompt)) co_return;
    // The list goes back right before the showing, with no wait in between that could let another
    // award replace it.
    DataSetManager::LuckyDraw()->LuckyDrawAward = awards;
    PanelManager::Show(PanelId::LuckyPrompt, type);
}

void OpenPanel(int panelId, const Object& param) {
    if (panelId == PanelId::LuckyPrompt)
        OpenRewardPopup(param).Forget();
    else
        PanelManager::Show(panelId, param);
}

// Kept per run, so a redirect lasts until the run's state ends or another opener replaces it.
struct Route {
    Prompts::Opener Open = OpenPanel;
};

// Joins id and texts with bars: tip 12 with "Ann" and "3" gives "12|Ann|3". Without texts it is
// just the id.
std::string TipText(int tipId, const List<std::string>& arguments) {
    std::string fields = std::to_string(tipId);
    for (const std::string& argument : arguments) fields += "|" + argument;
    return fields;
}

} // namespace

void Prompts::ShowTip(int tipId) {
    RunState<Route>().Open(PanelId::SystemPrompt, tipId);
}

void Prompts::ShowTip(int tipId, const List<std::string>& arguments) {
    RunState<Route>().Open(PanelId::SystemPrompt, TipText(tipId, arguments));
}

Task<> Prompts::Confirm(int tipId, int eventId, List<std::string> arguments) {
    // The box must be open before the event is sent, as the event tells it what to raise on
    // confirmation.
    co_await PanelManager::ShowAsync(PanelId::SystemPrompt, TipText(tipId, arguments));
    EventManager::Send(PanelEventHandlerId::PromptConfirmEvent, eventId);
}

void Prompts::ShowReward(PromptType type) {
    RunState<Route>().Open(PanelId::LuckyPrompt, type);
}

// The opener must not be empty, since calling an empty function throws at the next prompt.
void Prompts::Redirect(Opener opener) {
    RunState<Route>().Open = std::move(opener);
}

} // namespace Tamberlis::inline Logic
