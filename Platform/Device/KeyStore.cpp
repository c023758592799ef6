/*
 * Seals texts with libsodium's secretbox under the key of the run. Encrypt gives the prefix and
 * then, in Base64, nonce, tag and ciphertext; Decrypt takes the same layout apart. NewSecret needs
 * only the random source and not the key.
 */
#include "Platform/Device/KeyStore.h"

#include <sodium.h>

#include "Platform/Base/Base64.h"
#include "Platform/Base/Failure.h"
#include "Platform/Base/RunState.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Files.h"

namespace Tamberlis {
namespace {

constexpr std::string_view Prefix = "sealed:";
constexpr size_t NonceSize = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16, a secret of 5 bytes takes 45 before Base64.
constexpr size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

void StartCryptography() {
    // A library that is already running gives 1, which is no failure, so this may be called
    // repeatedly.
    if (sodium_init() < 0) throw InvalidOperation("The cryptographic library cannot start.");
}

struct DeviceKey {
    DeviceKey() {
        StartCryptography();
        // Without a data folder this key is stored nowhere, and what it seals cannot be opened
        // once it is gone.
        crypto_secretbox_keygen(Key.data());
        if (DataFolder::IsOpen()) LoadOrStore(DataFolder::Path() / "device.key");
    }

    void LoadOrStore(const std::filesystem::path& path) {
        // A file of the wrong size cannot hold a key. Once it is renamed, the next line finds none
        // and stores the fresh key.
        if (std::filesystem::exists(path) && std::filesystem::file_size(path) != Key.size()) SetAside(path);
        if (!std::filesystem::exists(path)) return ReplaceFile(path, Key);
        Key = ReadFile(path);
    }

    Bytes Key = Bytes(crypto_secretbox_KEYBYTES);
};

} // namespace

std::string KeyStore::Encrypt(std::string_view secret) {
    const Bytes& key = RunState<DeviceKey>().Key;
    Bytes sealed(Overhead + secret.size());
    // A new nonce each time lets equal secrets give different texts. It is not secret and travels
    // in front.
    randombytes_buf(sealed.data(), NonceSize);
    crypto_secretbox_easy(&sealed[NonceSize], AsBytes(secret).data(), secret.size(), sealed.data(), key.data());
    return std::string(Prefix) + ToBase64(sealed);
}

bool KeyStore::IsEncrypted(std::string_view text) {
    return text.starts_with(Prefix);
}

std::string KeyStore::NewSecret(size_t bytes) {
    StartCryptography();
    Bytes secret(bytes);
    randombytes_buf(secret.data(), secret.size());
    // Two digits a byte and a closing zero: 16 bytes need 33 characters, of which pop_back leaves
    // 32.
    std::string text(2 * bytes + 1, '\0');
    sodium_bin2hex(text.data(), text.size(), secret.data(), secret.size());
    text.pop_back();
    return text;
}

std::optional<std::string> KeyStore::Decrypt(std::string_view text) {
    auto sealed = IsEncrypted(text) ? FromBase64(text.substr(Prefix.size())) : std::nullopt;
    // Keeps the subtraction below from wrapping around on a text too short for nonce and tag.
    if (!sealed || sealed->size() < Overhead) return std::nullopt;
    std::string secret(sealed->size() - Overhead, '\0');
    int result =
        crypto_secretbox_open_easy(reinterpret_cast<uint8_t*>(secret.data()), sealed->data() + NonceSize,
                                   sealed->size() - NonceSize, sealed->data(), RunState<DeviceKey>().Key.data());
    return result == 0 ? std::optional(secret) : std::nullopt;
}

} // namespace Tamberlis
