/*
 * Starts the game when its object awakes and hands the app's lifecycle to GameManager. Only going
 * into a pause and gaining focus are passed on; the opposite changes do nothing here.
 */
#include "Scripts/Game/StartUp/Game.h"

#include "Platform/Device/Lifecycle.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/Core/Audio/AudioUtils.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Scripts/Game/StartUp/GameManager.h"

namespace Tamberlis::inline Logic {

void Game::OnAwake() {
    AudioUtils::Init();
    AudioManager::Init();
    // Not waited for: the lines below run without the loading having to end, so a pause or quit
    // can arrive during start-up.
    GameManager::StartUp().Forget();
    Owner().KeepAcrossScenes();
    Lifecycle::OnPause({this, &Game::OnPause});
    Lifecycle::OnFocus({this, &Game::OnFocus});
    Lifecycle::OnQuit({this, &Game::OnQuit});
}

void Game::OnPause(bool paused) {
    if (paused) GameManager::HandlePause();
}

void Game::OnFocus(bool focused) {
    if (focused) GameManager::HandleFocus();
}

void Game::OnQuit() {
    GameManager::HandleQuit();
}

} // namespace Tamberlis::inline Logic
