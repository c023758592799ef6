#pragma once

#include <cstdint>
#include <type_traits>
#include <utility>

#include "Platform/Base/Failure.h"

namespace Tamberlis::inline Extend {

/// Enumeration values as 32-bit integers: one of that width keeps its bits, and any other must fit.
class EnumEx {
public:
    template <class TEnum>
    static constexpr int32_t ToInt32(TEnum value) {
        return To<int32_t>(value);
    }

    template <class TEnum>
    static constexpr uint32_t ToUInt32(TEnum value) {
        return To<uint32_t>(value);
    }

private:
    template <class Integer, class TEnum>
    static constexpr Integer To(TEnum value) {
        const auto number = static_cast<std::underlying_type_t<TEnum>>(value);
        if (sizeof number != sizeof(Integer) && !std::in_range<Integer>(number)) throw OverflowError();
        return static_cast<Integer>(number);
    }
};

} // namespace Tamberlis::inline Extend
