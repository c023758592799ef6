/*
 * Fills the settings popup from the logged-in account and the audio state, and carries out its
 * buttons. The switches keep no state here: a press changes the audio setting, and the display is
 * then read back from it. The picture arrives later, through a callback that closing the panel
 * cancels.
 */
#include "Scripts/Panels/System/SystemPanel.h"

#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Android/HskCallbackListerner.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Scripts/Game/Services/HttpManager.h"

namespace Tamberlis::Panels {
namespace {

bool IsChannelAccount() {
    return NetworkManager::Account_info().account_type == "Quil";
}

// The account type is tested before logging out, while the account is still the current one. The
// interface is cleared before the loading panel is shown, or that panel would be cleared as well.
void Logout() {
    if (IsChannelAccount()) {
        HskCallbackListerner::logout();
        HskCallbackListerner::stopHeartbeat();
    }
    NetworkManager::AccountLogout();
    PanelManager::ClearanceAllUI();
    PanelManager::Show(PanelId::Loading);
}

} // namespace

PanelEventCollection SystemPanel::PanelEvents() {
    // Only the pointer is captured, which holds because the names passed in are string literals
    // and outlive the handlers.
    const auto open = [](const char* document) {
        return [document] { PanelManager::Show(PanelId::Private, document); };
    };
    return {
        {PanelEventId::Close, &SystemPanel::Close},       {PanelEventId::CatBook, open("RaiseCat")},
        {PanelEventId::Private, open("Privat")},          {PanelEventId::Tips, open("Func")},
        {PanelEventId::Logout, [] { Logout(); }},         {PanelEventId::Agreement, open("User")},
        {PanelEventId::btnMusic, &SystemPanel::btnMusic}, {PanelEventId::btnSound, &SystemPanel::btnSound},
    };
}

void SystemPanel::OnShow(const Object&) {
    const AccountInfo& account = NetworkManager::Account_info();
    DataSet->TextName = account.account_name;
    DataSet->ActiveQQ = account.account_type == "QQ";
    DataSet->ActiveWechat = account.account_type == "WX";
    if (!IsChannelAccount()) LoadAvatar(account.account_icon);
    MusicInit();
}

// Each load gets a new cancellation source, so closing cancels the latest one. The callback
// captures the model and not the panel.
void SystemPanel::LoadAvatar(const std::string& address) {
    avatarLoad = CancellationSource();
    const auto show = [model = DataSet](Ref<Texture> picture) { model->RawImageAvatar = picture; };
    HttpManager::Instance().LoadHead(address, show, avatarLoad.Token()).Forget();
}

// Each switch has two opposite flags, so exactly one of its pictures is active.
void SystemPanel::MusicInit() {
    DataSet->ActiveMusicN = AudioManager::GetAudioMusic();
    DataSet->ActiveMusicP = !AudioManager::GetAudioMusic();
    DataSet->ActiveSoundN = AudioUtils::IsSound();
    DataSet->ActiveSoundP = !AudioUtils::IsSound();
}

void SystemPanel::btnMusic() {
    AudioManager::SetAudioMusic();
    MusicInit();
}

void SystemPanel::btnSound() {
    AudioUtils::SetAudioSound();
    MusicInit();
}

} // namespace Tamberlis::Panels
