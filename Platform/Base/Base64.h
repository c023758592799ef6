#pragma once

#include <optional>

#include "Platform/Base/Bytes.h"

namespace Tamberlis {

/// The standard alphabet, with padding.
std::string ToBase64(ByteView bytes);

/// The bytes that the text stands for, white space aside; nothing when it is not Base64.
std::optional<Bytes> FromBase64(std::string_view text);

} // namespace Tamberlis
