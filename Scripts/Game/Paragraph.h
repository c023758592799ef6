#pragma once

#include <cstdint>

namespace Tamberlis::inline Logic {

/// A run of rows, by their ids.
struct Paragraph {
    Paragraph(uint32_t begin, uint32_t end) : Begin(begin), End(end) {}

    uint32_t Begin;
    uint32_t End;
};

} // namespace Tamberlis::inline Logic
