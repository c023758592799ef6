#pragma once

#include <cstdint>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/ShopPrompt/ShopPromptDataSet.h"

namespace Tamberlis::Panels {

/// Asks before the cat moves into another room. Given the room's id it furnishes the room at random; given the id of
/// one of its parts it places that part. It closes again at once for the room that the cat lives in.
class DecorationPromptPanel : public Panel<ShopPromptDataSet, std::uint32_t> {
public:
    static constexpr PanelConfig Config{PanelId::DecorationPrompt, PanelType::Widget};
    enum class PanelEventId { Close = 1000, Sure = 1001 };

    PanelEventCollection PanelEvents() override;

private:
    void OnShow(std::uint32_t id) override;
    void PromptBtnSure();

    std::uint32_t bgID = 0;
    /// 0 when the room itself was given.
    std::uint32_t decorationID = 0;
};

} // namespace Tamberlis::Panels
