#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Loading/LoadingDataSet.h"

namespace Tamberlis::inline Logic {
struct LoginResponse;
}

namespace Tamberlis::Panels {

/// The first screen of a run, and the one after a logout: it checks the version, logs in, has the user's data pulled,
/// and hands over to the first-run choice or the cat's home.
class LoadingPanel : public Panel<LoadingDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Loading, PanelType::Window};
    enum class PanelEventId { Close = 1000, Login_QQ = 1001, Login_WX = 1002, Private = 1003, User = 1004 };

    PanelEventCollection PanelEvents() override;

private:
    enum class LoginState { Idle, AskingProvider, Pulling };

    void RegisterEvents() override;
    void OnShow(const Object& param) override;

    Task<> VerifyClient();
    Task<bool> IsVersionAccepted();
    void OfferLogin();
    void PanelEventClose();
    void StartLogin(void (*askProvider)());
    Task<> LogingTimeout();
    void CallbackLogin(Ref<LoginResponse> response);
    Task<> DetectionBeginner();
    Task<> Login();

    LoginState IsLoginStar = LoginState::Idle;
};

} // namespace Tamberlis::Panels
