#include "Scripts/Game/Prompts.h"

#include "Platform/Base/RunState.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::inline Logic {
namespace {

struct Route {
    Prompts::Opener Open = [](int panelId, const Object& param) { PanelManager::Show(panelId, param); };
};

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
    co_await PanelManager::ShowAsync(PanelId::SystemPrompt, TipText(tipId, arguments));
    EventManager::Send(PanelEventHandlerId::PromptConfirmEvent, eventId);
}

void Prompts::ShowReward(PromptType type) {
    RunState<Route>().Open(PanelId::LuckyPrompt, type);
}

void Prompts::Redirect(Opener opener) {
    RunState<Route>().Open = std::move(opener);
}

} // namespace Tamberlis::inline Logic
