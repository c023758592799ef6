/*
 * Pulls the dreams and the concluded dreams into the shared data and sends changes to them.
 */
#include "Scripts/Game/Network/Request.h"

namespace Tamberlis::inline Logic {

Task<> NetworkManager::PullDreams() {
    const auto reply = co_await Request::Ask<NetworkDictionaryResponse<int, Ref<IDreamRecoverdDataSet>>>("pullDreams");
    if (!reply) co_return;
    DataSetManager::MyDream()->DreamInfo = reply->Dic;
    // Runs after the dreams are replaced, so that it finds the new ones.
    DataSetManager::TodaybudgetInit();
}

Task<> NetworkManager::PullCompleteDreams() {
    const auto dreams = co_await Request::AskList<Ref<IDreamRecoverdDataSet>>("pullDreams2");
    if (dreams) DataSetManager::MyDream()->DreamConcludeInfo = dreams;
}

Task<bool> NetworkManager::SetDream(int id, Ref<IDreamDataSet> data, bool ispull) {
    const bool accepted = co_await Request::Command("setAnDream", {{"a", id}, {"b", data}});
    // Awaited here instead of being passed to Command, which would not wait, so the pull is over
    // when the task ends. If that pull is refused or lost, the result is still true.
    if (accepted && ispull) co_await PullDreams();
    co_return accepted;
}

Task<bool> NetworkManager::CompleteDream(int id) {
    const bool accepted = co_await Request::Command("achieveAnDream", {{"a", id}});
    if (accepted) co_await PullCompleteDreams();
    co_return accepted;
}

} // namespace Tamberlis::inline Logic
