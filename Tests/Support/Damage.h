#pragma once

#include "Platform/Base/Bytes.h"
#include "Platform/Base/Failure.h"

namespace Tamberlis {

/// Hands `read` every truncation of the bytes and every copy with one bit flipped. It may return or raise a Failure;
/// the sanitizers see to the rest.
void ReadEveryDamagedCopy(const Bytes& whole, auto read) {
    const auto attempt = [&](const Bytes& damaged) {
        try {
            read(damaged);
        } catch (const Failure&) {
        }
    };
    for (size_t at = 0; at < whole.size(); ++at) {
        attempt(Bytes(whole.begin(), whole.begin() + at));
        for (int bit = 0; bit < 8; ++bit) {
            Bytes flipped = whole;
            flipped[at] ^= 1 << bit;
            attempt(flipped);
        }
    }
}

} // namespace Tamberlis
