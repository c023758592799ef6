#pragma once

#include <string>

#include "Scripts/Config/ConfigFunction.h"
#include "Scripts/Panels/MainPage/MainPageDataSet.h"

namespace Tamberlis::Panels {

using ItemKind = ConfigFunction::ShopItemType;

/// Food, cleaning items and toys, which are used up, as against clothes and room parts.
constexpr bool IsSupply(ItemKind kind) {
    return kind <= ItemKind::Toys;
}

/// The inventory as the lists of the item widget show it.
namespace ItemEntries {

using Group = MainPageDataSet::ListPageItemArrayElement;
using Stack = MainPageDataSet::ListItemArrayElement;

/// The number of stacks that the user has in the group.
int CountOf(const std::string& groupKey);
/// The groups of that kind of which the user has something, in table order.
List<Ref<Group>> GroupsOf(ItemKind kind);
/// The rarest first, then by id. A stack without a table row is logged and left out.
List<Ref<Stack>> StacksOf(ItemKind kind, const std::string& groupKey);

} // namespace ItemEntries
} // namespace Tamberlis::Panels
