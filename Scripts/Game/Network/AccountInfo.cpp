#include "Scripts/Game/Network/AccountInfo.h"

#include "Platform/Base/Console.h"
#include "Platform/Device/KeyStore.h"
#include "Platform/Device/Preferences.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr auto PreferenceKey = "account_info";

std::optional<AccountInfo> Decode(const std::string& text) {
    auto account = FromJson<AccountInfo>(text);
    if (KeyStore::IsEncrypted(account.token)) account.token = KeyStore::Decrypt(account.token).value_or("");
    return account.token.empty() ? std::nullopt : std::optional(account);
}

} // namespace

List<JsonMember> AccountInfo::JsonMembers() {
    return {{"code", code},
            {"msg", msg},
            {"openid", openid},
            {"wxcode", wxcode},
            {"token", token},
            {"account_ctime", account_ctime},
            {"account_type", account_type},
            {"account_time", account_time},
            {"account_icon", account_icon},
            {"account_name", account_name},
            {"account_newtime", account_newtime}};
}

std::optional<AccountInfo> AccountInfo::Load() {
    if (!Preferences::HasKey(PreferenceKey)) return std::nullopt;
    try {
        return Decode(Preferences::GetString(PreferenceKey));
    } catch (const JsonFailure&) {
        Console::Warn("The stored login cannot be read");
        return std::nullopt;
    }
}

void AccountInfo::Store() const {
    auto stored = *this;
    stored.token = KeyStore::Encrypt(token);
    Preferences::SetString(PreferenceKey, ToJson(stored));
}

void AccountInfo::Delete() {
    Preferences::DeleteKey(PreferenceKey);
}

} // namespace Tamberlis::inline Logic
