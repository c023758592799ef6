#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// The account of the request's token; refuses an unknown one.
int64_t Authenticate(const Call& call);

Reply CheckVersion(Call& call);
Reply Ping(Call& call);

/// Each login answers a new token for the identity's account, which the first login makes.
Reply LoginQQ(Call& call);
Reply LoginWeChat(Call& call);
Reply LoginChannel(Call& call);
Reply LoginGuest(Call& call);

/// Makes the guest "userToken" a QQ account whose open id is that text.
Reply UpgradeGuestToQQ(Call& call);
/// Makes the guest "a" the WeChat account of the code "b".
Reply UpgradeGuestToWeChat(Call& call);

Reply PullProfile(Call& call);
Reply UpdateOnlineTime(Call& call);

} // namespace Tamberlis::Server
