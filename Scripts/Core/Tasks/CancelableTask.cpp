#include "Scripts/Core/Tasks/CancelableTask.h"

#include "Platform/Tasks/Waits.h"

namespace Tamberlis::inline Base {
namespace {

Task<> QuietEndOf(Task<> run) {
    if (run.IsPending()) co_await SuppressCancellation(run);
}

} // namespace

/// Shared with the starts under way, which may outlive their CancelableTask.
struct CancelableTaskBase::Runs {
    Task<> Current;
    CancellationSource Source;
    /// How often the holder has cancelled; a waiting start gives up when this moves.
    int Cancellations = 0;

    static Task<> Start(Ref<Runs> runs, std::function<Task<>(CancellationToken)> call) {
        const int cancellations = runs->Cancellations;
        // An earlier start that waited for the same run may have begun another.
        while (runs->Current.IsPending()) {
            runs->Source.Cancel();
            co_await QuietEndOf(runs->Current);
            if (runs->Cancellations != cancellations) co_return;
        }
        runs->Source = CancellationSource();
        runs->Current = call(runs->Source.Token());
        co_await SuppressCancellation(runs->Current);
    }
};

CancelableTaskBase::CancelableTaskBase() : runs(New<Runs>()) {}

CancelableTaskBase::~CancelableTaskBase() {
    ++runs->Cancellations;
}

void CancelableTaskBase::Cancel() {
    ++runs->Cancellations;
    if (runs->Current.IsPending()) runs->Source.Cancel();
}

TaskStatus CancelableTaskBase::GetStatus() const {
    return runs->Current.Status();
}

Task<> CancelableTaskBase::CancelAsync() {
    Cancel();
    return QuietEndOf(runs->Current);
}

Task<> CancelableTaskBase::Restart(std::function<Task<>(CancellationToken)> call) {
    return Runs::Start(runs, std::move(call));
}

} // namespace Tamberlis::inline Base
