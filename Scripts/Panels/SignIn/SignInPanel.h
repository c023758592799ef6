#pragma once

#include <string>

#include "Platform/Scene/Transform.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Data/SignIn.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Shared/AwardBoard.h"
#include "Scripts/Panels/Shared/RewardedVideo.h"

namespace Tamberlis::Panels {

struct SignInDataSet : UIDataSet {
    struct ListIconArrayElement : BoardDayElement {
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        Member<std::string> TextAmount{this, "TextAmount"};
        Member<std::string> SpriteSeal{this, "SpriteSeal"};
    };
    using ListFixedArrayElement = AwardArrayElement;
    using ListMultipleArrayElement = AwardArrayElement;

    ListMember<ListIconArrayElement> ListIcons{this, "ListIcons"};

    // The seventh day's prize: all of the first list and one of the second.
    Member<std::string> TextIndex{this, "TextIndex"};
    ListMember<ListFixedArrayElement> ListFixeds{this, "ListFixeds"};
    ListMember<ListMultipleArrayElement> ListMultiples{this, "ListMultiples"};

    Member<bool> ActiveGet{this, "ActiveGet"};
    Member<bool> ActiveDouble{this, "ActiveDouble"};
    /// Today has been claimed.
    Member<bool> ActiveLine{this, "ActiveLine"};

    Reference<Transform> GuideGetPrice{this, "GuideGetPrice"};
    Reference<Transform> TransformQuit{this, "TransformQuit"};
    Reference<Transform> GuideQuit{this, "GuideQuit"};
    Reference<Transform> TransformQuitPos{this, "TransformQuitPos"};
};

/// The daily sign-in: the week's board, and the claim of today's award, doubled after a video.
class SignInPanel : public Panel<SignInDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::SignIn, PanelType::Widget};
    enum class PanelEventId { Close = 1000, ReceiveAward = 1001, DoubleReceiveAward = 1002 };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(const Object& param) override;
    void OnClose() override { video.Withdraw(); }

    /// Empty, and without a claim, while the table or the user's state is missing or unusable.
    void ShowBoard();
    void GuideInit();
    void BtnSignInAward(int isdouble);
    Task<> DoubleReceiveAward();
    void PanelEventClose();

    RewardedVideo video;
};

} // namespace Tamberlis::Panels
