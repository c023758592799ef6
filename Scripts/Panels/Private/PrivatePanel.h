#pragma once

#include <string>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Core/UIBind/UIDataSet.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::Panels {

struct PrivateDataSet : UIDataSet {
    Member<std::string> TextContent{this, "TextContent"};
};

/// Shows the document that its parameter names: "Privat", "User", "Func" or "RaiseCat". Any other leaves the last one.
class PrivatePanel : public Panel<PrivateDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Private, PanelType::Popup};
    enum class PanelEventId { Close = 1000 };

    PanelEventCollection PanelEvents() override { return {{PanelEventId::Close, &PrivatePanel::Close}}; }

private:
    void OnShow(const Object& param) override;
    void ShowDocument(const std::optional<std::string>& document);
};

} // namespace Tamberlis::Panels
