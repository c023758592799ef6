#include "Scripts/Game/Hub/ListSync.h"

#include <map>
#include <string>

#include "Platform/Base/Clock.h"
#include "Platform/Base/RunState.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/Tasks/ReportFailure.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis::inline Logic {
namespace {

struct Lists {
    std::map<std::string, Ref<ListSync>> ByName;
};

Ref<ListSync> Named(const std::string& name, std::function<Task<>()> pull) {
    auto& sync = RunState<Lists>().ByName[name];
    if (!sync) sync = New<ListSync>(std::move(pull));
    return sync;
}

Task<> RefreshFixedRecords() {
    co_await NetworkManager::PullFixedReceipts();
    EventManager::Send(PanelEventHandlerId::RecordListRefresh);
}

/// A reply that cannot be read says as little about the change as a lost one.
Task<ChangeResult> UncertainIfUnreadable(Task<ChangeResult> change) {
    try {
        co_return co_await change;
    } catch (const Failure&) {
        ReportUnlessCanceled();
    }
    co_return {ChangeResult::Uncertain};
}

} // namespace

Ref<ListSync> ListSync::Month(DateTime month) {
    return Named(MonthKey(month), [month] { return NetworkManager::PullReceipts(month); });
}

Ref<ListSync> ListSync::FixedRecords() {
    return Named("fixed", RefreshFixedRecords);
}

Ref<ListSync> ListSync::Banks() {
    return Named("banks", NetworkManager::PullBankCards);
}

Ref<ListSync> ListSync::Invests() {
    return Named("invests", NetworkManager::PullInvestCards);
}

void ListSync::ForgetAll() {
    RunState<Lists>().ByName.clear();
}

Task<bool> ListSync::Ensure() {
    if (isTrue) co_return true;
    if (!pulling.IsPending()) pulling = PullAndReport();
    const auto shared = pulling;
    co_await shared;
    co_return isTrue;
}

void ListSync::Doubt() {
    isTrue = false;
    ++revision;
}

void ListSync::Outdate() {
    isOutdated = true;
    ++revision;
}

Task<bool> ListSync::Freshen() {
    if (isOutdated) isTrue = false;
    return Ensure();
}

void ListSync::MarkPulled() {
    isTrue = true;
    isOutdated = false;
    ++pulls;
    pulledOn = Clock::Today();
}

Task<std::unique_ptr<ListSync::Claim>> ListSync::ClaimPositions(int day) {
    if (claimedDays.contains(day)) co_return nullptr;
    auto claim = std::make_unique<Claim>(Share(*this), day);
    const bool wasInDoubt = !isTrue && pulls > 0;
    if (!co_await Ensure() || wasInDoubt) co_return nullptr;
    co_return claim;
}

Task<ListSync::Outcome> ListSync::Settle(Task<ChangeResult> change, bool appends) {
    const int pullsBefore = pulls;
    const int number = ++changesSent;
    if (appends) openAppends.insert(number);
    const auto result = co_await UncertainIfUnreadable(change);
    // On the server, an earlier append whose reply is still to come may lie in front of this one.
    const bool hasOvertaken = appends && *openAppends.begin() != number;
    openAppends.erase(number);
    if (result.Value == ChangeResult::Refused) co_return Failed;
    ++revision;
    if (result && pulls == pullsBefore && !hasOvertaken) co_return ApplyLocally;
    Doubt();
    co_await Ensure();
    co_return result ? Repulled : Failed;
}

Task<> ListSync::PullAndReport() {
    try {
        co_await pull();
    } catch (const Failure&) {
        ReportUnlessCanceled();
    }
}

} // namespace Tamberlis::inline Logic
