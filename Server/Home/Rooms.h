#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// The current room and the parts placed in it.
Reply PullRoom(Call& call);
Reply ChangeRoom(Call& call);
/// Takes the part "b" out and puts the part "a" in, each in the room that it belongs to, current or not.
Reply ChangeRoomPart(Call& call);

} // namespace Tamberlis::Server
