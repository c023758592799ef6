#pragma once

#include <cstdint>
#include <string>

#include "Platform/Tasks/Task.h"
#include "Scripts/Data/Shop.h"
#include "Scripts/Panels/ShopDecoration/ShopDecorationDataSet.h"

namespace Tamberlis::Panels {

/// A set of clothes, or a room and its parts, as the shop offers it.
struct DecorationSet {
    /// A part and how it stands with the user.
    struct Part {
        std::uint32_t Id;
        std::string Name;
        std::string Icon;
        std::string Price;
        std::uint32_t Currency;
        bool IsOwned;
    };

    /// The offer that names the set; for a room, the room itself.
    Ref<IItemDataSet> Header;
    /// Those that have a table row.
    List<Part> Parts;
    /// These two count all parts on offer.
    int Owned = 0;
    int Total = 0;

    /// The sets of one shelf, in its order; one without a header is left out.
    static List<DecorationSet> AllOf(const OrderedMap<std::string, SharedList<Ref<IItemDataSet>>>& shelf);

    /// Claims the gift of the set with that header and shows it. Tells whether the server gave it.
    static Task<bool> ClaimGift(std::uint32_t headerId);

    /// "owned/total"
    std::string Progress() const;
    void ShowGift(SetElement& card) const;
};

} // namespace Tamberlis::Panels
