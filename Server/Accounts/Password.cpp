/*
 * Keeps an account's password as a salted hash, made from a digest that the app sends, and tells
 * whether one exists and whether a digest matches. An empty stored hash means that none is set.
 */
#include "Server/Accounts/Password.h"

#include <sodium.h>

#include <array>

namespace Tamberlis::Server {

namespace {

// Less memory and more passes than libsodium's interactive limits: the hash also runs inside the app.
constexpr unsigned Passes = 4;
// 16 shifted left by 20 bits is 16777216 bytes, or 16 MiB.
constexpr size_t MemoryBytes = size_t{16} << 20;

std::string StoredHash(const Call& call) {
    return call.Existing("SELECT password_hash FROM accounts WHERE id = ?", call.Account).Text(0);
}

// Lower-case digits are refused, since they would hash differently from the same digest in upper
// case.
std::string Digest(const Call& call) {
    std::string digest = call.Body.Text("a");
    Require(digest.size() == 16 && digest.find_first_not_of("0123456789ABCDEF") == std::string::npos,
            Refusal::Malformed);
    return digest;
}

Reply Answer(bool accepted, bool exists) {
    return {{"OK", accepted ? 1 : 0}, {"Has", exists}};
}

} // namespace

Reply SetPassword(Call& call) {
    if (!call.Body.Has("a")) {
        Require(call.Body.Flag("b"), Refusal::Malformed);
        return Answer(false, !StoredHash(call).empty());
    }
    const std::string digest = Digest(call);
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // This fails when the memory cannot be had, and the old hash then stays. The result carries
    // its own salt and limits for the later check.
    Require(crypto_pwhash_str(hash.data(), digest.data(), digest.size(), Passes, MemoryBytes) == 0, Refusal::NotStored);
    call.Db.Run("UPDATE accounts SET password_hash = ? WHERE id = ?", hash.data(), call.Account);
    return Answer(true, true);
}

Reply CheckPassword(Call& call) {
    const std::string digest = Digest(call);
    const std::string hash = StoredHash(call);
    return Answer(!hash.empty() && crypto_pwhash_str_verify(hash.c_str(), digest.data(), digest.size()) == 0,
                  !hash.empty());
}

} // namespace Tamberlis::Server
