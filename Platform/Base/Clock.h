#pragma once

#include <atomic>
#include <cstdint>

#include "Platform/Base/DateTime.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis {

/// A source of the present time. It may be read from any thread.
class IClock {
public:
    virtual ~IClock() = default;
    virtual DateTime UtcNow() const = 0;
};

/// A clock that moves only when it is told to.
class ManualClock : public IClock {
public:
    explicit ManualClock(DateTime utc) : ticks(utc.Ticks()) {}

    DateTime UtcNow() const override { return DateTime::FromTicks(ticks, DateTimeKind::Utc); }
    void Set(DateTime utc) { ticks = utc.Ticks(); }
    void Advance(TimeSpan span) { ticks += span.Ticks; }

private:
    std::atomic<std::int64_t> ticks;
};

/// A time zone. It may be read from any thread.
class ITimeZone {
public:
    virtual ~ITimeZone() = default;
    /// How far local time is ahead of UTC at that instant.
    virtual TimeSpan OffsetAt(DateTime utc) const = 0;
};

class FixedTimeZone : public ITimeZone {
public:
    explicit FixedTimeZone(TimeSpan offset) : offset(offset) {}
    TimeSpan OffsetAt(DateTime) const override { return offset; }

private:
    TimeSpan offset;
};

/// The device's clock and time zone: the system's, unless others are put in their place at the start of the run.
class Clock {
public:
    static void Use(Ref<IClock> source);
    static void UseZone(Ref<ITimeZone> zone);
    static Ref<IClock> Source();
    static Ref<ITimeZone> Zone();

    static DateTime UtcNow() { return Source()->UtcNow(); }
    static DateTime Now() { return UtcNow().ToLocalTime(); }
    static DateTime Today() { return Now().Date(); }
};

} // namespace Tamberlis
