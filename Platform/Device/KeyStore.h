#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Tamberlis {

/// Protects secrets with a random key that is kept in the data folder, in a file for its owner alone.
class KeyStore {
public:
    /// The secret as printable text that only this key opens.
    static std::string Encrypt(std::string_view secret);

    /// Whether a text has the form that Encrypt gives.
    static bool IsEncrypted(std::string_view text);

    /// Nothing when the text was not encrypted with this key, or was changed since.
    static std::optional<std::string> Decrypt(std::string_view text);

    /// A new secret of that many bytes from the system's cryptographic source, in lower-case hexadecimal.
    static std::string NewSecret(size_t bytes);
};

} // namespace Tamberlis
