#pragma once

#include <cstdint>

#include "Scripts/Panels/Shared/ModelOf.h"
#include "Scripts/Panels/ShopDecoration/ShopDecorationDataSet.h"

namespace Tamberlis::Panels {

/// The page over the decoration shop's tabs on which the fund buys the other currencies.
class ExchangePage {
public:
    explicit ExchangePage(ModelOf<ShopDecorationDataSet> view) : view(std::move(view)) {}

    /// Keeps the cells as they are while the shop has no list that could hold such offers.
    void ListItemsGenerate();
    void Exchange() { view->ActiveExchange = true; }
    void ExchangeQuit() { view->ActiveExchange = false; }

    /// The ids in the supplies' table that begin with this digit, without the currencies.
    static List<std::uint32_t> GetListInfoFromConfig(int type);

private:
    ModelOf<ShopDecorationDataSet> view;
};

} // namespace Tamberlis::Panels
