/*
 * Keeps a cat's values without a timer: a row holds a level and the time at which it was right,
 * and the constructor works out what is left of it now. Raise and Boost change just the object, so
 * Save must follow for them to last.
 */
#include "Server/Home/Gauge.h"

#include <algorithm>
#include <cmath>

namespace Tamberlis::Server {

namespace {

double FullScale(const ShopCatsConfig& kind, Need need) {
    return need == Need::Food ? kind.Food_value : need == Need::Cleaning ? kind.Clean_value : kind.Happy_value;
}

} // namespace

Gauge::Gauge(const Call& call, const Cat& cat, Need need)
    : call(call),
      cat(cat.Id),
      need(static_cast<int>(need)),
      full(FullScale(cat.Kind, need)),
      level(full * call.Game.GaugeStartShare) {
    const auto row =
        call.Db.Find("SELECT level, since, boosted FROM gauges WHERE cat = ? AND need = ?", cat.Id, this->need);
    if (!row) return;
    boostedAt = row->Int(2);
    // The fall starts at the last save or 24 hours after the boost, whichever is later. Saved at
    // 50 and boosted at hour 0, a gauge losing 2 an hour stands at 38 in hour 30.
    const int64_t fallingSince = std::max(row->Int(1), boostedAt + SecondsPerDay);
    const int64_t seconds = cat.IsCurrent ? std::max<int64_t>(call.Now - fallingSince, 0) : 0;
    const double perHour = call.Game.FallPerHour.at(static_cast<size_t>(this->need - 1));
    level = std::max(row->Real(0) - perHour * static_cast<double>(seconds) / SecondsPerHour, 0.0);
}

// Share uses this rounded value too, so 99.96 of 100 counts as full.
double Gauge::Level() const {
    return std::round(level * 10) / 10;
}

void Gauge::Raise(double gain) {
    level = std::min(level + gain, full);
}

void Gauge::Save() const {
    call.Db.Run("REPLACE INTO gauges VALUES(?, ?, ?, ?, ?)", cat, need, level, call.Now, boostedAt);
}

} // namespace Tamberlis::Server
