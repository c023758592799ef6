#pragma once

#include <cstdint>
#include <string>

#include "Platform/Scene/Transform.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Shared/RewardedVideo.h"
#include "Scripts/Panels/Shared/ScreenCat.h"

namespace Tamberlis::Panels {

struct LuckyDrawDataSet : UIDataSet {
    /// The user's tickets.
    Member<std::string> TextMoney{this, "TextMoney"};
    /// From the coins going in until the awards have been shown.
    Member<bool> ActiveDrawingPrice{this, "ActiveDrawingPrice"};
    Member<bool> ActiveWeibo{this, "ActiveWeibo"};

    Reference<Transform> CatManager{this, "CatManager"};
    Reference<Transform> GuideOneCoin{this, "GuideOneCoin"};
    Reference<Transform> GuideTenCoin{this, "GuideTenCoin"};
    /// The lever.
    Reference<Transform> GuideTod{this, "GuideTod"};
    Reference<Transform> GuideQuit{this, "GuideQuit"};
};

/// The lucky draw: a ticket button puts coins into the machine, the lever makes the draw, and the reward popup shows
/// it.
class LuckyDrawPanel : public Panel<LuckyDrawDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::LuckyDraw, PanelType::Widget};
    enum class PanelEventId {
        Close = 1000,
        ShowSettingPage = 1001,
        BtnUseOneTicket = 1011,
        BtnUseTenTicket = 1012,
        BtnStopDrawPrice = 1013,
        BtnWatchAd = 1014,
        BtnWeiBo = 1015
    };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(const Object& param) override;
    void OnClose() override;

    Task<> LoadCatAsync(CancellationToken, std::uint32_t catId);
    void LotteryMoneyBind();
    void WeiBoInit();
    Task<> BtnWatchAd();

    void InsertCoins(int tickets);
    void BtnStopDrawPrice();
    /// Makes the machine ready again when the draw fails, as no reveal will.
    Task<> AwaitDraw(Task<bool> draw);
    void LuckyDrawPrompt();
    void MakeReady();

    // The tutorial's two free draws, in LuckyDrawTutorial.cpp.
    void GuideInit();
    void GuideLuckyDrawOver();
    void GuideDrawAgain();

    /// The tickets of the present draw.
    int lotteryIndex = 0;
    /// The lever has been pulled for it.
    bool isDrawingPrice = false;

    ScreenCat LDCats{"LD"};
    Ref<CancelableTask<std::uint32_t>> loadCatTask = NewTask(&LuckyDrawPanel::LoadCatAsync);
    RewardedVideo video;
};

} // namespace Tamberlis::Panels
