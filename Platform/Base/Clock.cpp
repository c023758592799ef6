/*
 * Supplies the time and the time zone from the system, or from replacements set for the run. Both
 * sources sit in one per-run state that starts with the system's own.
 */
#include "Platform/Base/Clock.h"

#include <chrono>
#include <ctime>

#include "Platform/Base/RunState.h"

namespace Tamberlis {
namespace {

class SystemClock : public IClock {
public:
    DateTime UtcNow() const override {
        const std::chrono::nanoseconds since1970 = std::chrono::system_clock::now().time_since_epoch();
        // A tick is 100 nanoseconds, so one second, 1,000,000,000 nanoseconds, becomes 10,000,000
        // ticks after 1970.
        return DateTime::FromUnixSeconds(0) + TimeSpan{since1970.count() / 100};
    }
};

class SystemTimeZone : public ITimeZone {
public:
    TimeSpan OffsetAt(DateTime utc) const override {
        const std::time_t seconds = utc.ToUnixSeconds();
        std::tm local{};
        // The offset holds for the given instant, summer time included: one hour ahead is 3600
        // seconds, then turned into ticks. localtime_r fills a local struct, so threads do not
        // share a result. If it fails, local time equals UTC.
        return {localtime_r(&seconds, &local) ? local.tm_gmtoff * TimeSpan::TicksPerSecond : 0};
    }
};

struct ClockState {
    Ref<IClock> Source = New<SystemClock>();
    Ref<ITimeZone> Zone = New<SystemTimeZone>();
};

} // namespace

void Clock::Use(Ref<IClock> source) {
    RunState<ClockState>().Source = std::move(source);
}

void Clock::UseZone(Ref<ITimeZone> zone) {
    RunState<ClockState>().Zone = std::move(zone);
}

Ref<IClock> Clock::Source() {
    return RunState<ClockState>().Source;
}

Ref<ITimeZone> Clock::Zone() {
    return RunState<ClockState>().Zone;
}

} // namespace Tamberlis
