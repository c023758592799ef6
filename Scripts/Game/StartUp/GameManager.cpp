/*
 * Loads what the game needs one step after another, each wrapped so that a failure ends the app
 * with a message naming the step. The same class saves the user's data when the app pauses or
 * quits, and tells listeners of a pause or a return.
 */
#include "Scripts/Game/StartUp/GameManager.h"

#include <fmt/format.h>

#include "Platform/Base/Console.h"
#include "Platform/Device/Application.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Core/Events/EventId.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Core/UI/UIManager.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/Services/MouthDataManager.h"
#include "Scripts/Game/Services/NotificationSender.h"
#include "Scripts/Game/Services/ResOthersMananger.h"
#include "Scripts/Game/Services/SaveManager.h"

namespace Tamberlis::inline Logic {
namespace {

Task<> ShowFirstScreen() {
    co_await PanelManager::ShowAsync(PanelId::Loading);
    // The wait can end without a panel and without an exception; throwing here makes StartUpStep
    // treat that as a failed step.
    if (!PanelManager::Find(PanelId::Loading)) throw IOError("its layout is missing");
}

} // namespace

Task<> StartUpStep(const char* subject, Task<> step) {
    try {
        co_await step;
    } catch (const std::exception& failure) {
        Application::Abort(fmt::format("Kibo cannot start: loading {} failed: {}", subject, failure.what()));
        // Stops the waiting sequence as well: if the tables fail, the lip-sync data and the texts
        // are not loaded and no first screen opens.
        throw OperationCanceled();
    }
}

Task<> GameManager::StartUp() {
    co_await StartUpStep("the UI root", UIManager::StartUp());
    co_await StartUpStep("the tables", ConfigManager::Load());
    co_await StartUpStep("the lip-sync data", MouthDataManager::Load());
    co_await StartUpStep("the texts", ResOthersMananger::Load());
    // Started but not waited for, so the reminders do not depend on the loading screen. A failure
    // still aborts the app through the wrapper.
    StartUpStep("the first screen", ShowFirstScreen()).Forget();
    NotificationSender::PushInit();
}

void GameManager::HandlePause() {
    // Sent ahead of the save, so that what a listener changes while handling it can still be
    // saved.
    EventManager::Send(EventId::ApplicationPause);
    SaveManager::Save();
    Console::Log("游戏暂停？");
}

void GameManager::HandleFocus() {
    EventManager::Send(EventId::ApplicationFocus);
}

void GameManager::HandleQuit() {
    SaveManager::Save();
    Console::Log("游戏退出？");
}

} // namespace Tamberlis::inline Logic
