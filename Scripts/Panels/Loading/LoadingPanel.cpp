/*
 * Takes the user from the version check through login and the data pull to the background panel. A
 * login starts from a button, or is skipped when AccountInit succeeds; both ways meet in
 * DetectionBeginner. IsLoginStar guards the path: Idle accepts a tap, AskingProvider ignores
 * further taps, and Pulling ignores further answers. In guide mode the last step, Login, waits for
 * the EnterGuidance event that GuidancePanel sends.
 */
#include "Scripts/Panels/Loading/LoadingPanel.h"

#include "Platform/Device/Application.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Android/HskCallbackListerner.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Game/Settings.h"

namespace Tamberlis::Panels {
namespace {

constexpr std::string_view PlainEdition = "com.tamberlis.kibo";
constexpr std::string_view ChannelEdition = "com.tamberlis.kibo.quillet";

constexpr int ChooseALoginTip = 4;
constexpr int CannotStartTip = 43;

constexpr double LoginPatienceSeconds = 8;

} // namespace

PanelEventCollection LoadingPanel::PanelEvents() {
    using enum PanelEventId;
    return {
        {Close, &LoadingPanel::PanelEventClose},
        {Login_QQ, [this] { StartLogin(HskCallbackListerner::QQLogin); }},
        {Login_WX, [this] { StartLogin(HskCallbackListerner::WXLogin); }},
        {Private, [] { PanelManager::Show(PanelId::Private, "Privat"); }},
        {User, [] { PanelManager::Show(PanelId::Private, "User"); }},
    };
}

void LoadingPanel::RegisterEvents() {
    AddEventListener(PanelEventHandlerId::EnterLogin, &LoadingPanel::CallbackLogin);
    AddEventListener(PanelEventHandlerId::EnterGuidance, &LoadingPanel::Login);
}

void LoadingPanel::OnShow(const Object&) {
    Owner().Find("LocalNote")->SetActive(Settings::Current().UsesLocalServer());
    VerifyClient().Forget();
}

Task<> LoadingPanel::VerifyClient() {
    // The panel may be shown again after a logout, when the state is still Pulling from the
    // earlier login; without this reset, StartLogin would refuse every tap.
    IsLoginStar = LoginState::Idle;
    DataSetManager::Init();
    DataSet->ActiveSignin = co_await IsVersionAccepted();
    if (DataSet->ActiveSignin)
        OfferLogin();
    else
        Prompts::ShowTip(CannotStartTip);
}

Task<bool> LoadingPanel::IsVersionAccepted() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        co_await Delay(0.5);
        // Only a missing reply leads to the second attempt. A reply that refuses the version is
        // final and ends the loop at once.
        if (const auto reply = co_await NetworkManager::GetClientVersions(Application::Version)) co_return reply->isOK;
    }
    co_return false;
}

void LoadingPanel::OfferLogin() {
    DataSet->Activeqq = DataSet->Activewechat = Settings::Current().ApplicationId == PlainEdition;
    DataSet->ActiveRevolve = false;
    // Replaces the verdict that VerifyClient stored here: the buttons stay only if there is no
    // account to go on with.
    DataSet->ActiveSignin = !NetworkManager::AccountInit();
    if (!DataSet->ActiveSignin) DetectionBeginner().Forget();
}

void LoadingPanel::PanelEventClose() {
    // In the channel edition this event starts the login; in others it only asks the user to pick
    // one of the login buttons.
    if (Settings::Current().ApplicationId == ChannelEdition)
        StartLogin(HskCallbackListerner::QuilLogin);
    else
        Prompts::ShowTip(ChooseALoginTip);
}

void LoadingPanel::StartLogin(void (*askProvider)()) {
    if (IsLoginStar != LoginState::Idle) return;
    IsLoginStar = LoginState::AskingProvider;
    askProvider();
    LogingTimeout().Forget();
}

Task<> LoadingPanel::LogingTimeout() {
    co_await Delay(LoginPatienceSeconds);
    // Frees the buttons after eight seconds without an answer. A pull that has begun by then must
    // keep its state.
    if (IsLoginStar == LoginState::AskingProvider) IsLoginStar = LoginState::Idle;
}

// An answer that comes after the timeout, in the Idle state, is still accepted. An error code
// doubles as the number of the tip to show.
void LoadingPanel::CallbackLogin(Ref<LoginResponse> response) {
    // A late answer to a login that the user has already tried again must not start a second pull.
    if (IsLoginStar == LoginState::Pulling) return;
    if (response->ErrorCode == 0)
        DetectionBeginner().Forget();
    else
        Prompts::ShowTip(response->ErrorCode);
}

Task<> LoadingPanel::DetectionBeginner() {
    // Set before the first wait, so that an answer arriving during the pull is turned away.
    IsLoginStar = LoginState::Pulling;
    SaveManager::Load();
    co_await DataSetManager::InitNetManager();
    if (DataSetGameConfig::GuideMode())
        PanelManager::Show(PanelId::Guidance);
    else
        co_await Login();
}

Task<> LoadingPanel::Login() {
    DataSet->ActiveSignin = false;
    DataSet->ActiveRevolve = true;
    // The background is awaited before this panel closes, so the screen is not left bare between
    // them.
    co_await PanelManager::ShowAsync(PanelId::Background);
    co_await Delay(1);
    Close();
}

} // namespace Tamberlis::Panels
