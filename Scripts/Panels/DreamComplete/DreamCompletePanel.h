#pragma once

#include <string>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::Panels {

/// The lines are rich text; one that has nothing to tell is empty.
struct DreamCompleteDataSet : UIDataSet {
    Member<std::string> TextTitle{this, "TextTitle"};
    Member<std::string> Text1{this, "Text1"};
    Member<std::string> Text2{this, "Text2"};
    Member<std::string> Text3{this, "Text3"};
    Member<std::string> Text4{this, "Text4"};
    Member<std::string> Text5{this, "Text5"};
    Member<std::string> Text6{this, "Text6"};
    Member<std::string> Text7{this, "Text7"};
    Member<std::string> Text8{this, "Text8"};
};

/// The report of the concluded dreams, a page each.
class DreamCompletePanel : public Panel<DreamCompleteDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::DreamComplete, PanelType::Widget};
    enum class PanelEventId { Close = 1000, PanelEventLeft = 1005, PanelEventRight = 1006 };

    PanelEventCollection PanelEvents() override;

private:
    void OnShow(const Object&) override { DetailInit(0); }
    /// Turns to that dream, if there is one.
    void DetailInit(int index);

    int page = 0;
};

} // namespace Tamberlis::Panels
