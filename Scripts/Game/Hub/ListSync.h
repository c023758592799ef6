#pragma once

#include <functional>
#include <memory>
#include <set>

#include "Platform/Base/DateTime.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Game/Network/NetworkResponse.h"

namespace Tamberlis::inline Logic {

/// Knows whether a local list agrees with the server's. Requests name a record by its position, so a list that is in
/// doubt would change the wrong one.
class ListSync : public Shareable {
public:
    /// The right to change a list by position, held for as long as this lives.
    class Claim;

    /// How a change ended; true when the server accepted it.
    enum Outcome {
        Failed,
        /// The caller makes the same change in the local list, at once.
        ApplyLocally,
        /// The list had moved on, and was pulled again instead.
        Repulled
    };

    static Ref<ListSync> Month(DateTime month);
    static Ref<ListSync> FixedRecords();
    static Ref<ListSync> Banks();
    static Ref<ListSync> Invests();
    static void ForgetAll();

    explicit ListSync(std::function<Task<>()> pull) : pull(std::move(pull)) {}

    bool IsTrue() const { return isTrue; }
    /// Pulls the list unless it is true, and tells whether it is now. Callers share one pull.
    Task<bool> Ensure();
    /// Takes the list as possibly different from the server's, until the next pull.
    void Doubt();

    /// Takes the figures in the records as out of date. Their positions still hold, so changes may go on.
    void Outdate();
    bool IsFresh() const { return isTrue && !isOutdated; }
    /// As Ensure, but also pulls a list that is only out of date.
    Task<bool> Freshen();
    /// Rises whenever the server's list may have changed.
    int Revision() const { return revision; }
    void MarkPulled();
    /// The device's date at the last pull.
    DateTime PulledOn() const { return pulledOn; }

    /// Null while another claim on the list of that day is held, and for a list in doubt: the caller's position is
    /// from before the pull that this starts.
    Task<std::unique_ptr<Claim>> ClaimPositions(int day = 0);
    /// Waits for the change that was just sent, and pulls again when it leaves the list in doubt.
    Task<Outcome> Settle(Task<ChangeResult> change) { return Settle(change, false); }
    /// The same for a change that appends a record: two whose replies cross leave the order in doubt.
    Task<Outcome> SettleAppend(Task<ChangeResult> change) { return Settle(change, true); }

private:
    Task<> PullAndReport();
    Task<Outcome> Settle(Task<ChangeResult> change, bool appends);

    std::function<Task<>()> pull;
    Task<> pulling;
    bool isTrue = false;
    bool isOutdated = false;
    int revision = 0;
    int pulls = 0;
    int changesSent = 0;
    std::set<int> openAppends;
    DateTime pulledOn;
    std::set<int> claimedDays;
};

class ListSync::Claim {
public:
    Claim(Ref<ListSync> owner, int day) : owner(std::move(owner)), day(day) { this->owner->claimedDays.insert(day); }
    Claim(const Claim&) = delete;
    ~Claim() { owner->claimedDays.erase(day); }

private:
    Ref<ListSync> owner;
    int day;
};

} // namespace Tamberlis::inline Logic
