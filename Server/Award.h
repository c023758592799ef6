#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Tamberlis::Server {

/// An amount of an item.
struct Award {
    uint32_t Item = 0;
    int64_t Amount = 0;

    /// Reads "item,amount"; the amount must be positive.
    static std::optional<Award> Parse(std::string_view text);
    std::string Text() const;
};

using Awards = std::vector<Award>;

std::vector<std::string> Texts(const Awards& awards);

} // namespace Tamberlis::Server
