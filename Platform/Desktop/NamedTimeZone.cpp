/*
 * Finds a zone by name in Qt's time zone data and gives its offset from UTC at an instant,
 * daylight saving included.
 */
#include "Platform/Desktop/NamedTimeZone.h"

#include <QDateTime>
#include <QTimeZone>
#include <mutex>

namespace Tamberlis::Desktop {
namespace {

class DatabaseZone : public ITimeZone {
public:
    explicit DatabaseZone(const std::string& name) : zone(QByteArray::fromStdString(name)) {
        if (!zone.isValid()) throw ArgumentError("Unknown time zone: " + name);
    }

    TimeSpan OffsetAt(DateTime utc) const override {
        // The lock lets several threads ask the same zone without using the QTimeZone at once.
        const std::lock_guard lock(mutex);
        return TimeSpan::FromSeconds(zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(utc.ToUnixSeconds(), Qt::UTC)));
    }

private:
    QTimeZone zone;
    mutable std::mutex mutex;
};

} // namespace

Ref<ITimeZone> NamedTimeZone(const std::string& name) {
    return New<DatabaseZone>(name);
}

} // namespace Tamberlis::Desktop
