#pragma once

#include <string>

#include "Platform/Scene/Transform.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Shared/AwardBoard.h"

namespace Tamberlis::Panels {

struct ActivityDataSet : UIDataSet {
    using ListdataArrayElement = AwardArrayElement;
    using ListFixedArrayElement = AwardArrayElement;
    using ListMultipleArrayElement = AwardArrayElement;
    struct ListIconArrayElement : BoardDayElement {
        ListMember<ListdataArrayElement> Listdatas{this, "Listdatas"};
    };

    Member<std::string> TextName{this, "TextName"};
    Member<std::string> TextTitle{this, "TextTitle"};
    Member<std::string> TextTips{this, "TextTips"};
    /// Every day but the last.
    ListMember<ListIconArrayElement> ListIcons{this, "ListIcons"};

    // The last day: all of the first list and one of the second.
    Member<std::string> TextIndex{this, "TextIndex"};
    ListMember<ListFixedArrayElement> ListFixeds{this, "ListFixeds"};
    ListMember<ListMultipleArrayElement> ListMultiples{this, "ListMultiples"};
    Member<bool> ActiveSeal{this, "ActiveSeal"};
    Member<bool> ActiveShining{this, "ActiveShining"};

    /// The claim button.
    Reference<Transform> GuideGetPrice{this, "GuideGetPrice"};
    Reference<Transform> GuideQuit{this, "GuideQuit"};
};

/// The seven-day activity: a path of days with their awards, and the claim of today's.
class ActivityPanel : public Panel<ActivityDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Activity, PanelType::Widget};
    enum class PanelEventId { Close = 1000, Activity = 1001 };

    PanelEventCollection PanelEvents() override;

private:
    void RegisterEvents() override;
    void OnShow(const Object& param) override;

    /// Empty, and without a claim, while the activity or the user's record is missing or unusable.
    void ShowBoard();
    void PanelEventActivity();
};

} // namespace Tamberlis::Panels
