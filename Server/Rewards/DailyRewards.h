#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// Whether the user may sign in today. The app takes any reply but an error for a yes.
Reply MayDoAction(Call& call);

Reply PullSignInDays(Call& call);
/// Tells today's sign-in ("a" 1) or claims it ("a" 0).
Reply SignIn(Call& call);

Reply PullActivityDays(Call& call);
/// Tells today's state of the first week's activity ("a" 1) or claims its award ("a" 0).
Reply TakeActivity(Call& call);

} // namespace Tamberlis::Server
