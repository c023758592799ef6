#include "Scripts/Game/Prompts.h"

#include "Platform/Base/RunState.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::inline Logic {
namespace {

struct Route {
    Prompts::Opener Open = [](int panelId, const Object& param) { PanelManager::Show(panelId, param); };
};

} // namespace

void Prompts::ShowTip(int tipId) {
    RunState<Route>().Open(PanelId::SystemPrompt, tipId);
}

void Prompts::ShowReward(PromptType type) {
    RunState<Route>().Open(PanelId::LuckyPrompt, type);
}

void Prompts::Redirect(Opener opener) {
    RunState<Route>().Open = std::move(opener);
}

} // namespace Tamberlis::inline Logic
