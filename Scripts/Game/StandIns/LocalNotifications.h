#pragma once

#include "Platform/Device/NotificationService.h"
#include "Platform/Json/Json.h"

namespace Tamberlis::inline Logic {

/// Keeps the scheduled notifications in "reminders.json" in the data folder. It delivers none.
class LocalNotifications : public NotificationService {
public:
    void CancelAll() override;
    void RegisterChannel(const NotificationChannel&) override {}
    void Schedule(const Notification& notification, const std::string& channelId) override;

private:
    void Store() const;

    Json scheduled = Json::array();
};

} // namespace Tamberlis::inline Logic
