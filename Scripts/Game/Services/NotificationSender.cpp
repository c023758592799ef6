/*
 * Schedules local notifications and keeps a list of them in the run's state, so that the whole set
 * can be cancelled and scheduled anew when the app regains the focus. PushInit draws the texts and
 * sends them through the overload that initializes, remembers and schedules. The focus handler
 * goes through ReSendNotification, which schedules the remembered ones without adding to the list.
 */
#include "Scripts/Game/Services/NotificationSender.h"

#include "Platform/Base/Clock.h"
#include "Platform/Base/List.h"
#include "Platform/Base/Random.h"
#include "Platform/Base/RunState.h"
#include "Platform/Device/Lifecycle.h"
#include "Platform/Device/NotificationService.h"
#include "Platform/Scene/SceneObject.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr auto ChannelId = "channel_id";

struct Reminders {
    bool IsInitialized = false;
    int NotificationId = 1;
    List<NotificationInfo> Sent;
    /// The text drawn last.
    NotificationSender::PushInfo info;
    /// The texts that have not been drawn yet.
    List<NotificationSender::PushInfo> Listinfo;
};

Reminders& State() {
    return RunState<Reminders>();
}

} // namespace

void AndroidNotificationSender::Init() {
    // A second pass would cancel what this run has scheduled and add another focus listener.
    if (State().IsInitialized) return;
    ResetNotificationChannel();
    auto& listener = SceneObject::Create("NotificationBehaviour");
    listener.AddComponent<NotificationSender>();
    listener.KeepAcrossScenes();
    State().IsInitialized = true;
}

void AndroidNotificationSender::ResetNotificationChannel() {
    // The numbers may restart only together with the cancelling below; otherwise a new
    // notification could take the number of one that is still pending.
    State().NotificationId = 1;
    NotificationService::Current()->CancelAll();
    NotificationService::Current()->RegisterChannel({
        .Id = ChannelId,
        .Name = "Default Channel",
        .Description = "Generic notifications",
        .Importance = NotificationChannel::Level::High,
        .ShowsBadge = true,
        .Lights = true,
        .OnLockScreen = NotificationChannel::Visibility::Public,
    });
}

void AndroidNotificationSender::SendNotification(std::string title, std::string text, int day, int hour, int minute,
                                                 int second, std::string smallIconId, std::string largeIconId) {
    // Comes before the scheduling, because the first Init cancels everything that is pending.
    Init();
    State().Sent.push_back({title, text, day, hour, minute, second, smallIconId, largeIconId});
    SendNotification(State().Sent.back());
}

void AndroidNotificationSender::SendNotification(const NotificationInfo& info) {
    const auto time = NotificationSender::GetNotificationTime(info);
    const int number = State().NotificationId++;
    NotificationService::Current()->Schedule({info.title, info.text, info.smallIcon, info.largeIcon, time, number},
                                             ChannelId);
}

void AndroidNotificationSender::ReSendNotification() {
    if (State().Sent.empty()) return;
    ResetNotificationChannel();
    // Uses the overload that does not remember; the other one would append to the list while this
    // loop walks it.
    for (const auto& info : State().Sent) SendNotification(info);
}

void NotificationSender::PushInit() {
    for (const int day : {1, 3, 5}) {
        // This refers to the run's state and is overwritten on the next turn. SendNotification
        // takes its strings by value, so every remembered notification keeps its own text.
        const auto& info = State().info = RandomCopywriter();
        SendNotification(info.tittle, info.info, day, 12, 0, 0, info.samallIcon, "icon_4");
    }
}

NotificationSender::PushInfo NotificationSender::RandomCopywriter() {
    auto& pool = State().Listinfo;
    if (pool.empty()) PushWriterInit();
    const int index = Random::Range(0, pool.Count());
    // Copied before the removal, which would leave a reference on another entry or past the end.
    auto drawn = pool[index];
    pool.RemoveAt(index);
    return drawn;
}

void NotificationSender::PushWriterInit() {
    State().Listinfo.push_back({"", "小猫咪能有什么坏心思呢？最多就是想你了呗～", "icon_1"});
    State().Listinfo.push_back({"", "喵呜，肚子好饿…生活终于对我这只小猫咪下狠手了吗？", "icon_2"});
    State().Listinfo.push_back({"", "铲屎官，家里出大事了！快回来看看… ", "icon_3"});
}

DateTime NotificationSender::GetNotificationTime(const NotificationInfo& info) {
    // Counts from the day of the call, not from when the notification was first sent: day 3 at
    // 12:00 means noon on the 13th when sent on the 10th, and noon on the 14th when sent again on
    // the 11th.
    return Clock::Today().AddDays(info.day).AddHours(info.hour).AddMinutes(info.minute).AddSeconds(info.second);
}

void NotificationSender::OnApplicationFocus(bool hasFocus) {
    if (hasFocus) ReSendNotification();
}

void NotificationSender::OnAwake() {
    Lifecycle::OnFocus({this, &NotificationSender::OnApplicationFocus});
}

} // namespace Tamberlis::inline Logic
