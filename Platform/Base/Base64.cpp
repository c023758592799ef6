/*
 * Wraps libsodium's Base64 functions, sizing the buffers before each call and trimming them after
 * it.
 */
#include "Platform/Base/Base64.h"

#include <sodium.h>

namespace Tamberlis {

std::string ToBase64(ByteView bytes) {
    std::string text(sodium_base64_encoded_len(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes.data(), bytes.size(), sodium_base64_VARIANT_ORIGINAL);
    // The computed length counts a closing zero: 3 bytes need 5 characters, of which 4 are text.
    text.pop_back();
    return text;
}

std::optional<Bytes> FromBase64(std::string_view text) {
    // Decoded bytes never outnumber the characters, so this is always large enough.
    Bytes bytes(text.size());
    size_t length = 0;
    // An empty text skips the call and gives zero bytes, not a failure. With no end pointer
    // passed, libsodium fails on leftover characters.
    if (!text.empty() && sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), " \t\r\n", &length,
                                           nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

} // namespace Tamberlis
