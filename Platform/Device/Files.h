#pragma once

#include <filesystem>

#include "Platform/Base/Bytes.h"

namespace Tamberlis {

/// The whole of a file; one that cannot be read raises IOError.
Bytes ReadFile(const std::filesystem::path& path);

/// Creates or replaces a file that only its owner may read. Whenever the process or the power fails, the file holds
/// either all of the old content or all of the new.
void ReplaceFile(const std::filesystem::path& path, ByteView content);

/// Renames a damaged file to "<name>.damaged", numbered if need be, so that a new one does not overwrite it.
void SetAside(const std::filesystem::path& path);

} // namespace Tamberlis
