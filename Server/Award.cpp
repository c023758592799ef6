/*
 * Turns awards into the text "item,amount" and back, and accepts only text that fits this form to
 * its end.
 */
#include "Server/Award.h"

#include <fmt/format.h>

#include <charconv>

namespace Tamberlis::Server {

// "1001,5" gives item 1001 and amount 5, while "1001", "1001,0" and "1001,5x" give nothing. The
// amount is read as 32 bits, so one above 2147483647 is refused too.
std::optional<Award> Award::Parse(std::string_view text) {
    const char* end = text.data() + text.size();
    uint32_t item = 0;
    int32_t amount = 0;
    const auto first = std::from_chars(text.data(), end, item);
    if (first.ec != std::errc() || first.ptr == end || *first.ptr != ',') return std::nullopt;
    const auto second = std::from_chars(first.ptr + 1, end, amount);
    if (second.ec != std::errc() || second.ptr != end || amount < 1) return std::nullopt;
    return Award{item, amount};
}

std::string Award::Text() const {
    return fmt::format("{},{}", Item, Amount);
}

std::vector<std::string> Texts(const Awards& awards) {
    std::vector<std::string> texts;
    for (const Award& award : awards) texts.push_back(award.Text());
    return texts;
}

} // namespace Tamberlis::Server
