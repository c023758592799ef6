/*
 * Overwrites the current Android layer, ad SDK and notification service with new local objects, so
 * a second call starts again with fresh ones.
 */
#include "Scripts/Game/StandIns/StandIns.h"

#include "Scripts/Game/StandIns/LocalAdSdk.h"
#include "Scripts/Game/StandIns/LocalAndroidLayer.h"
#include "Scripts/Game/StandIns/LocalNotifications.h"

namespace Tamberlis::inline Logic {

void UseStandIns() {
    AndroidLayer::Current() = New<LocalAndroidLayer>();
    AdSdk::Current() = New<LocalAdSdk>();
    NotificationService::Current() = New<LocalNotifications>();
}

} // namespace Tamberlis::inline Logic
