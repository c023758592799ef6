#pragma once

#include <filesystem>

namespace Tamberlis {

/// Writes a new key, and a certificate for 127.0.0.1 signed with it, into one PEM file. A server takes the file as
/// both; a client trusts the server only when given the file.
void WriteTestCertificate(const std::filesystem::path& file);

} // namespace Tamberlis
