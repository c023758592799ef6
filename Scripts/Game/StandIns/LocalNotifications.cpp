/*
 * Holds the reminders as a JSON array in memory and writes the complete array out again after each
 * change, so the file follows the list and is never appended to.
 */
#include "Scripts/Game/StandIns/LocalNotifications.h"

#include "Platform/Base/Console.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Files.h"

namespace Tamberlis::inline Logic {

void LocalNotifications::CancelAll() {
    scheduled.clear();
    Store();
}

void LocalNotifications::Schedule(const Notification& notification, const std::string& channelId) {
    // A number that is already in the list is not replaced: scheduling it twice leaves two entries
    // until CancelAll.
    scheduled.push_back({
        {"channel", channelId},
        {"number", notification.Number},
        {"time", notification.FireTime.ToString("yyyy-MM-dd HH:mm:ss")},
        {"title", notification.Title},
        {"text", notification.Text},
        {"smallIcon", notification.SmallIcon},
        {"largeIcon", notification.LargeIcon},
    });
    Store();
}

void LocalNotifications::Store() const {
    // Without a data folder the list lives in memory only.
    if (!DataFolder::IsOpen()) return;
    Console::Guard([&] { ReplaceFile(DataFolder::Path() / "reminders.json", AsBytes(scheduled.dump(2))); });
}

} // namespace Tamberlis::inline Logic
