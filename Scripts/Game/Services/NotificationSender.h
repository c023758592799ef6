#pragma once

#include <string>

#include "Platform/Base/DateTime.h"
#include "Platform/Scene/Component.h"

namespace Tamberlis::inline Logic {

/// A notification for a time of day, so many days from today.
struct NotificationInfo {
    std::string title;
    std::string text;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    std::string smallIcon;
    std::string largeIcon;
};

/// Sends local notifications on the app's channel, and remembers them so that it can send them again.
class AndroidNotificationSender : public Component {
public:
    /// Once a run: cancels what earlier runs scheduled, and starts listening for the focus.
    static void Init();
    static void ResetNotificationChannel();
    /// Remembers the notification and schedules it.
    static void SendNotification(std::string title, std::string text, int day, int hour, int minute, int second,
                                 std::string smallIconId, std::string largeIconId);
    /// Schedules it without remembering it.
    static void SendNotification(const NotificationInfo& info);
    /// Schedules everything anew, counted from today.
    static void ReSendNotification();
};

/// The cat's calls to a user who stays away: at noon, one, three and five days after the app last had the focus.
class NotificationSender : public AndroidNotificationSender {
public:
    struct PushInfo {
        std::string tittle;
        std::string info;
        std::string samallIcon;
    };

    static void PushInit();
    /// Draws a text; none comes again before all have been drawn.
    static PushInfo RandomCopywriter();
    static void PushWriterInit();
    static DateTime GetNotificationTime(const NotificationInfo& info);

    void OnApplicationFocus(bool hasFocus);

protected:
    void OnAwake() override;
};

} // namespace Tamberlis::inline Logic
