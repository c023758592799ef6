#pragma once

#include <array>

#include "Server/Call.h"

namespace Tamberlis::Server {

/// A cat that an account has adopted.
struct Cat {
    int64_t Id = 0;
    const ShopCatsConfig& Kind;
    std::string Name;
    int64_t AdoptedAt = 0;
    /// The supply that it wishes for (0 for none), and the day on which it last made a wish.
    uint32_t Wish = 0;
    Day WishDay = 0;
    bool IsCurrent = false;
};

/// What a gauge measures, numbered like the first digit of the supplies that raise it.
enum class Need { Food = 1, Cleaning, Play };
constexpr std::array AllNeeds = {Need::Food, Need::Cleaning, Need::Play};

/// One of a cat's three values as it stands now. It falls only while the cat is the current one and has no boost.
class Gauge {
public:
    /// A newly adopted cat's gauge stands at the starting level.
    Gauge(const Call& call, const Cat& cat, Need need);

    /// The level, to one decimal.
    double Level() const;
    double Share() const { return Level() / full; }
    int64_t BoostedAt() const { return boostedAt; }

    void Raise(double gain);
    /// Stops the fall for 24 hours.
    void Boost() { boostedAt = call.Now; }
    void Save() const;

private:
    const Call& call;
    int64_t cat;
    int need;
    double full;
    double level;
    int64_t boostedAt = 0;
};

} // namespace Tamberlis::Server
