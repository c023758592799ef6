#pragma once

#include <string>

#include "Platform/Scene/Transform.h"
#include "Scripts/Core/Tweens/TweenBase.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::Panels {

struct StorePageDataSet : UIDataSet {
    Member<std::string> TextFundMoney{this, "TextFundMoney"};
    /// The lottery tickets.
    Member<std::string> TextPrizeMoney{this, "TextPrizeMoney"};
    /// The tutorial has taken this screen over.
    Member<bool> ActiveMoney{this, "ActiveMoney"};
    Member<bool> ActiveNPC{this, "ActiveNPC"};
    Member<bool> ActiveActivity{this, "ActiveActivity"};
    Member<bool> ActiveBtnSignIn{this, "ActiveBtnSignIn"};
    /// A letter is unread.
    Member<bool> ActiveLetter{this, "ActiveLetter"};

    // The loops that call for attention; the last three are the mailbox's.
    Reference<TweenBase> DoPrize{this, "DoPrize"};
    Reference<TweenBase> DoSignin{this, "DoSignin"};
    Reference<TweenBase> DoActivity{this, "DoActivity"};
    Reference<TweenBase> DoBg1{this, "DoBg1"};
    Reference<TweenBase> DoBg2{this, "DoBg2"};
    Reference<TweenBase> DoBg3{this, "DoBg3"};

    Reference<Transform> TransformSignIn{this, "TransformSignIn"};
    Reference<Transform> TransformPrize{this, "TransformPrize"};
    Reference<Transform> TransformQuit{this, "TransformQuit"};
};

/// The shop front, from which every shop and reward is reached. Its keeper greets the user once a day and hands over
/// the visitor's reward.
class StorePagePanel : public Panel<StorePageDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::StorePage, PanelType::Widget};
    enum class PanelEventId {
        Close = 2000,
        ShowLuckyDraw = 2001,
        ShowSettingPage = 2002,
        ShowDailySignInPage = 2003,
        ShowShopPage = 2004,
        ShowAdoptCatPage = 2005,
        ShowMainPage = 2006,
        ShowNpc = 2007,
        ShowActivity = 2008,
        ShowLetter = 2009,
    };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(const Object& param) override;
    void OnClose() override;
    void GoHome();

    void FundMoneyBind();
    void LotteryMoneyBind();
    void IsActivity();
    void LetterInit();
    void SetPrizeRotate();
    /// Plays the loop while it is wanted and can be seen, and otherwise puts it at rest.
    void Beckon(TweenBase& loop, bool wanted) const;

    /// The daily greeting.
    Task<> IsSignIn();
    Task<> SetActiveBtnSignIn();
    void DiaLoguefinish();

    void GuideInit();
    void GuideShopOver();
};

} // namespace Tamberlis::Panels
