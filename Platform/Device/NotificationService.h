#pragma once

#include <string>
#include <vector>

#include "Platform/Base/DateTime.h"
#include "Platform/Base/Ref.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {

struct NotificationChannel {
    enum class Level { None = 0, Low = 2, Default = 3, High = 4 };
    enum class Visibility { Secret = -1, Private = 0, Public = 1 };

    std::string Id;
    std::string Name;
    std::string Description;
    Level Importance = Level::Default;
    bool BypassesDoNotDisturb = false;
    bool ShowsBadge = false;
    bool Lights = false;
    bool Vibration = false;
    Visibility OnLockScreen = Visibility::Private;
    std::vector<int> VibrationPattern;
};

struct Notification {
    std::string Title;
    std::string Text;
    std::string SmallIcon;
    std::string LargeIcon;
    /// In local time.
    DateTime FireTime;
    /// The count that a badge may show.
    int Number = 0;
};

/// The operating system's local notifications. It reports nothing back.
class NotificationService {
public:
    /// The service of this run; the app sets it before it starts.
    static Ref<NotificationService>& Current() { return RunState<Ref<NotificationService>>(); }

    virtual ~NotificationService() = default;
    /// Cancels all of the app's notifications, scheduled or shown.
    virtual void CancelAll() = 0;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const Notification& notification, const std::string& channelId) = 0;
};

} // namespace Tamberlis
