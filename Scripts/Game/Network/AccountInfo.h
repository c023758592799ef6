#pragma once

#include <optional>
#include <string>

#include "Platform/Json/JsonBinding.h"

namespace Tamberlis::inline Logic {

/// The logged-in account, as it is kept in the preferences between runs.
struct AccountInfo {
    std::string code;
    std::string msg;
    /// The user's id at the publishing channel.
    std::string openid;
    std::string wxcode;
    std::string token;
    /// The account's creation, in Unix seconds.
    int account_ctime = 0;
    /// "QQ", "WX", "Quil", or anything else for a guest.
    std::string account_type;
    /// Local time of the login.
    std::string account_time;
    std::string account_icon;
    std::string account_name;
    /// Local time of the latest start.
    std::string account_newtime;

    List<JsonMember> JsonMembers();

    /// The stored record; nothing when there is none or it cannot be read.
    static std::optional<AccountInfo> Load();
    /// Stores the record with its token encrypted.
    void Store() const;
    static void Delete();
};

} // namespace Tamberlis::inline Logic
