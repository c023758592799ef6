/*
 * Tells the user of a dream that has ended, reports it to the server and loads the dreams anew.
 * DreamIsOver is the way in and lets one check run at a time. A check concludes one dream at most,
 * so further ended ones wait for a later call.
 */
#include "Scripts/Panels/Dream/DreamConclusion.h"

#include <optional>

#include "Platform/Base/Console.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::Panels {
namespace {

constexpr int ReachedTip = 40;
constexpr int MissedTip = 41;
/// Present once a picture has told of a dream's end.
constexpr const char* DreamReachHit = "DreamReachHit";

bool HasEnded(const IDreamRecoverdDataSet& dream) {
    if (dream.IsDelete() == 1) return false;
    if (dream.Stat() == IDreamRecoverdDataSet::Reached)
        return DataSetManager::GMTtoLocalTime(dream.tDone()).Date() == DataSetManager::GetLocalToday().Date();
    // A missed dream ends only after its target day; on the day itself it is still open.
    return dream.Stat() == IDreamRecoverdDataSet::Missed && dream.TargetDate() < DataSetManager::GetToday();
}

std::optional<int> FirstEnded() {
    for (const auto& [id, dream] : *DataSetManager::MyDream()->DreamInfo) {
        if (HasEnded(*dream)) return id;
    }
    return std::nullopt;
}

} // namespace

Task<> DreamConclusion::DreamIsOver() {
    if (std::exchange(checking, true)) co_return;
    // A failure is caught here so that `checking` is reset below. If it stayed set, later calls
    // would return at once.
    try {
        co_await ConcludeFirst();
    } catch (const Failure& failure) {
        Console::Error(failure.what());
    }
    checking = false;
    model->ActiveComplete = DataSetManager::MyDream()->DreamConcludeInfo->Count() > 0;
}

Task<> DreamConclusion::ConcludeFirst() {
    const auto id = FirstEnded();
    if (!id) co_return;
    Announce(DataSetManager::GetDream(*id)->Stat() == IDreamRecoverdDataSet::Reached);
    co_await NetworkManager::CompleteDream(*id);
    // Set only when the server call has come back. If that call throws, the next announcement is
    // again made with a picture and not with a tip.
    Preferences::SetInt(DreamReachHit, 1);
    co_await NetworkManager::PullDreams();
    page.SetDreamPageInfo();
}

void DreamConclusion::Announce(bool reached) const {
    if (Preferences::HasKey(DreamReachHit)) return Prompts::ShowTip(reached ? ReachedTip : MissedTip);
    model->ActiveFail = !reached;
    model->ActiveSuccess = reached;
}

} // namespace Tamberlis::Panels
