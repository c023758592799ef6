#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

// A card is one of the user's bank or payment accounts; the word "account" is kept for logins here.

Reply PullCards(Call& call);
Reply AddCard(Call& call);
/// An edit that keeps "Money" keeps what has been booked against the card; one that changes it takes both as sent.
Reply EditCard(Call& call);
Reply DeleteCard(Call& call);

Reply PullInvestments(Call& call);
Reply AddInvestment(Call& call);
Reply EditInvestment(Call& call);
Reply DeleteInvestment(Call& call);

} // namespace Tamberlis::Server
