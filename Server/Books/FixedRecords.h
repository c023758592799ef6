#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// Books what the fixed records have yielded since the account's last request. It runs before every request, so a
/// record counts from the day after it was made, and no day is booked twice.
void BookDueFixedRecords(const Call& call);

/// The fixed income less the fixed expenses of a month.
Cents MonthlyFixedBalance(const Call& call);

Reply PullFixedRecords(Call& call);
Reply AddFixedRecord(Call& call);
Reply DeleteFixedRecord(Call& call);

} // namespace Tamberlis::Server
