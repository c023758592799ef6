#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// A place of the inventory. A currency is one stack; every other item takes a stack for each piece.
struct Stack {
    int64_t Id = 0;
    uint32_t Item = 0;
    int64_t Amount = 0;
    int64_t ReceivedTotal = 0;
    int64_t ReceivedAt = 0;
    /// The cat that wears it; 0 for none.
    int64_t WornBy = 0;
};

/// The stacks in the order that gives them their positions.
std::vector<Stack> StacksOf(const Call& call);
Reply StackJson(const Call& call, const Stack& stack);
bool IsExpired(const Call& call, const Stack& stack);
bool Owns(const Call& call, uint32_t item);

/// Gives a new account its five empty currency stacks.
void OpenPurse(const Call& call);
/// Takes a price out of its currency; refuses when there is too little.
void Pay(const Call& call, Award price);
/// Hands out awards. A cat or decoration that is already owned turns into currency, and the result lists each such
/// case as [currency, amount, item].
Reply Grant(const Call& call, const Awards& awards);

/// Throws away expired supplies and lists the rest. Positions shift only here and when an item is used.
Reply PullInventory(Call& call);
Reply GrantForDebugging(Call& call);

} // namespace Tamberlis::Server
