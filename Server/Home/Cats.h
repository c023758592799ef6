#pragma once

#include "Server/Home/Gauge.h"

namespace Tamberlis::Server {

/// The account's cats in the order of their adoption.
std::vector<Cat> CatsOf(const Call& call);
/// The account's cat whose object id the request gives under `key`.
Cat RequestedCat(const Call& call, const char* key);
void AdoptCat(const Call& call, uint32_t kind);
Reply CatJson(const Call& call, const Cat& cat);

/// Lists the cats; the current one makes its wish of the day if it has not yet.
Reply PullCats(Call& call);
Reply ChooseCat(Call& call);
Reply RenameCat(Call& call);

} // namespace Tamberlis::Server
