/*
 * Opens accounts by a provider's identity and issues the tokens that stand for them in later
 * requests. A login looks up the hashed identity, creates the account with its first belongings if
 * there is none, and answers a fresh token, which Authenticate turns back into the account's id.
 * Upgrading a guest rewrites the identity in the same row. An id of 0 means that no account was
 * found.
 */
#include "Server/Accounts/Login.h"

#include <fmt/format.h>
#include <sodium.h>

#include <array>

#include "Server/Home/Inventory.h"

namespace Tamberlis::Server {

namespace {

constexpr std::string_view QQ = "QQ";
constexpr std::string_view WeChat = "WX";
constexpr std::string_view Channel = "Quil";
constexpr std::string_view Guest = "Guest";

/// Tokens and identities both open an account, so the database holds only their hashes.
std::string Hash(std::string_view secret) {
    // There is no key or salt, so equal input gives equal text and a row can be found by its hash.
    // Each byte becomes two hex digits, which makes 64 characters for 32 bytes.
    std::array<unsigned char, crypto_generichash_BYTES> hash{};
    const auto* bytes = reinterpret_cast<const unsigned char*>(secret.data());
    crypto_generichash(hash.data(), hash.size(), bytes, secret.size(), nullptr, 0);
    return fmt::format("{:02x}", fmt::join(hash, ""));
}

std::string Credential(const Call& call, const char* key) {
    std::string text = call.Body.Text(key);
    Require(!text.empty(), Refusal::Malformed);
    return text;
}

int64_t AccountOfToken(const Call& call, std::string_view token) {
    return call.Db.Number("SELECT account FROM tokens WHERE hash = ?", Hash(token));
}

// The provider is part of the lookup, so the same text under two providers means two accounts.
int64_t AccountOfIdentity(const Call& call, std::string_view provider, std::string_view identity) {
    return call.Db.Number("SELECT id FROM accounts WHERE provider = ? AND identity_hash = ?", provider, Hash(identity));
}

void CreateAccount(Call& call, std::string_view provider, std::string_view identity) {
    // The app keys its local save by the creation time, so no two accounts may share one.
    int64_t created = call.Now;
    while (call.Db.Find("SELECT 1 FROM accounts WHERE created = ?", created)) ++created;
    // If 1000 is taken and 1001 is free, created is 1001 while last_online still takes the true
    // time. The new id goes into call.Account first, because the calls below learn from the call
    // whose account they fill.
    call.Account = call.Db.Number(
        "INSERT INTO accounts(provider, identity_hash, created, last_online, fixed_booked_through, cat, room) "
        "VALUES(?, ?, ?, ?, ?, ?, ?) RETURNING id",
        provider, Hash(identity), created, call.Now, call.Today, call.Game.FirstCat, call.Game.FirstRoom);
    OpenPurse(call);
    Grant(call, {{call.Game.FirstCat, 1}, {call.Game.FirstRoom, 1}});
    Grant(call, call.Game.StartAwards);
}

// Joins four words of 16 hex digits into 64 characters and draws again if that token is already
// known. The plain token goes only into the reply, and call.Account must be set before this runs.
std::string IssueToken(const Call& call) {
    std::string token;
    // A seeded random source repeats itself after a restart.
    while (token.empty() || AccountOfToken(call, token) != 0) {
        token.clear();
        for (int word = 0; word < 4; ++word) token += fmt::format("{:016x}", call.Settings.RandomBits());
    }
    call.Db.Run("INSERT INTO tokens VALUES(?, ?)", Hash(token), call.Account);
    return token;
}

// Earlier tokens of the account keep working, because each login adds a row and deletes none.
Reply Login(Call& call, std::string_view provider, const char* identityKey) {
    const std::string identity = Credential(call, identityKey);
    call.Account = AccountOfIdentity(call, provider, identity);
    if (call.Account == 0) CreateAccount(call, provider, identity);
    return {{"token", IssueToken(call)}};
}

// The account keeps its id, so its tokens and everything stored under that id stay with it. An
// empty new identity is refused as malformed even when the guest is unknown.
Reply Upgrade(Call& call, const char* guestKey, std::string_view provider, const char* identityKey) {
    const int64_t guest = AccountOfIdentity(call, Guest, Credential(call, guestKey));
    const std::string identity = Credential(call, identityKey);
    Require(guest != 0, Refusal::NotLoggedIn);
    // Two accounts with the same provider and hash would leave a login unable to tell which one is
    // meant.
    Require(AccountOfIdentity(call, provider, identity) == 0, Refusal::IdentityTaken);
    call.Db.Run("UPDATE accounts SET provider = ?, identity_hash = ? WHERE id = ?", provider, Hash(identity), guest);
    return Ok;
}

} // namespace

int64_t Authenticate(const Call& call) {
    const int64_t account = AccountOfToken(call, call.Body.Text("token"));
    Require(account != 0, Refusal::NotLoggedIn);
    return account;
}

Reply CheckVersion(Call& call) {
    // Echoes the version the app sent as the latest, so any version that asks is told it is
    // current.
    return {{"isOK", true}, {"latestV", Credential(call, "v")}, {"url", ""}};
}

Reply Ping(Call&) {
    return Reply::array();
}

Reply LoginQQ(Call& call) {
    Credential(call, "a");
    return Login(call, QQ, "b");
}

Reply LoginWeChat(Call& call) {
    return Login(call, WeChat, "a");
}

Reply LoginChannel(Call& call) {
    Credential(call, "a");
    return Login(call, Channel, "b");
}

Reply LoginGuest(Call& call) {
    return Login(call, Guest, "userToken");
}

Reply UpgradeGuestToQQ(Call& call) {
    return Upgrade(call, "userToken", QQ, "userToken");
}

Reply UpgradeGuestToWeChat(Call& call) {
    return Upgrade(call, "a", WeChat, "b");
}

Reply PullProfile(Call& call) {
    const Row account = call.Existing("SELECT provider, created FROM accounts WHERE id = ?", call.Account);
    const std::string& provider = account.Text(0);
    Reply reply = {{"SDK", provider}, {"ctime", account.Int(1)}};
    // The block's key is the provider's own name, and its field names differ by provider. A guest
    // gets no block.
    if (provider == QQ)
        reply[provider] = {{"nickname", "QQ铲屎官"}, {"figureurl_2", ""}};
    else if (provider == WeChat)
        reply[provider] = {{"nickname", "微信铲屎官"}, {"headimgurl", ""}};
    else if (provider == Channel)
        reply[provider] = {{"uname", "铲屎官"}, {"headimgurl", ""}, {"openid", call.Account}};
    return reply;
}

Reply UpdateOnlineTime(Call& call) {
    // Read before the update overwrites it, so the reply gives the time of the previous call.
    const int64_t last = call.Db.Number("SELECT last_online FROM accounts WHERE id = ?", call.Account);
    call.Db.Run("UPDATE accounts SET last_online = ? WHERE id = ?", call.Now, call.Account);
    return {{"last_online_time", last}, {"now", call.Now}};
}

} // namespace Tamberlis::Server
