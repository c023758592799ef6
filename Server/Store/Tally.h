#pragma once

#include "Server/Call.h"

namespace Tamberlis::Server {

/// How often an account has done something, in all and today: claims, purchases, videos.
class Tally {
public:
    Tally(const Call& call, std::string name);

    int64_t Total() const { return total; }
    int64_t Today() const { return today; }
    void Add(int64_t count = 1);

private:
    const Call& call;
    std::string name;
    int64_t total = 0;
    int64_t today = 0;
    Day day = 0;
};

} // namespace Tamberlis::Server
