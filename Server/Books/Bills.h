#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// The entries, note and sticker of those of the days "a" that have any.
Reply PullBills(Call& call);
Reply AddBill(Call& call);
/// Replaces the entry at position "c" or, without an entry "b", sets the day's note and sticker.
Reply EditBill(Call& call);
Reply DeleteBill(Call& call);

} // namespace Tamberlis::Server
