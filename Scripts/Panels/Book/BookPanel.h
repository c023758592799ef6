#pragma once

#include <cstdint>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Book/BookDataSet.h"

namespace Tamberlis::Panels {

/// The story of the cat whose id is its parameter: one more paragraph for each of the first seven days together.
class BookPanel : public Panel<BookDataSet, std::uint32_t> {
public:
    static constexpr PanelConfig Config{PanelId::Book, PanelType::Popup};
    enum class PanelEventId { Close = 1000 };

    PanelEventCollection PanelEvents() override { return {{PanelEventId::Close, &BookPanel::Close}}; }

private:
    void OnShow(std::uint32_t catId) override;
};

} // namespace Tamberlis::Panels
