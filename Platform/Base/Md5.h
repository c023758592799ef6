#pragma once

#include <array>

#include "Platform/Base/Bytes.h"

namespace Tamberlis {

using Md5Digest = std::array<uint8_t, 16>;

/// The MD5 digest of RFC 1321. It names things and speaks to the server; it protects nothing.
Md5Digest Md5(ByteView data);

/// The digest of a text's UTF-8 bytes as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view text);

} // namespace Tamberlis
