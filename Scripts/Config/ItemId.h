#pragma once

#include <cstdint>

namespace Tamberlis::inline Config {

/// What the decimal digits of an item id say.
namespace ItemId {

/// The first digit: 1 food and money, 2 cleaning, 3 toys, 7 cats, 8 clothes, 9 rooms and their parts.
constexpr int32_t Kind(uint32_t id) {
    return id < 10 ? static_cast<int32_t>(id) : Kind(id / 10);
}

/// The first four digits: one kind of supply, or one set.
constexpr uint32_t Group(uint32_t id) {
    return id < 10000 ? id : Group(id / 10);
}

/// The head of a decoration's set, which for a room part is its room.
constexpr uint32_t SetHead(uint32_t id) {
    return Group(id) * 10000 + 101;
}

/// Whether it is a currency or an exchange item.
constexpr bool IsMoney(uint32_t id) {
    return Group(id) == 1000;
}

} // namespace ItemId

} // namespace Tamberlis::inline Config
