#include <fmt/format.h>

#include "Platform/Base/Console.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Hub/ListSync.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr int LastDay = 31;

bool IsDayOfMonth(int day) {
    return day >= 1 && day <= LastDay;
}

bool CheckDay(int day) {
    if (!IsDayOfMonth(day)) Console::Error(fmt::format("FixedReceiptsKeyOutOfRange: {}", day));
    return IsDayOfMonth(day);
}

Ref<IReceiptDataSet> FindRecord(int day, int index) {
    const auto records = DataSetManager::MyUser()->FixedBills->ValueOr(day);
    if (records && records->HasIndex(index)) return (*records)[index];
    Console::Error(fmt::format("FixedReceiptsIndexOutOfRange: {}", index));
    return nullptr;
}

/// Ends a change that removed one record, appended one, or both.
bool Finish(ListSync::Outcome outcome, int day, const Ref<IReceiptDataSet>& removed,
            const Ref<IReceiptDataSet>& added) {
    if (!outcome) return false;
    if (outcome == ListSync::ApplyLocally) {
        auto& records = ListUnder(*DataSetManager::MyUser()->FixedBills, day);
        if (removed) records.Remove(removed);
        if (added) records.push_back(added);
        EventManager::Send(PanelEventHandlerId::RecordListRefresh);
    }
    NetworkManager::PullReceipts().Forget();
    return true;
}

/// Replaces the record at the position, or deletes it when there is no replacement.
Task<bool> ChangeRecord(int day, int index, Ref<IReceiptDataSet> replacement) {
    if (!CheckDay(day)) co_return false;
    const auto sync = ListSync::FixedRecords();
    const auto claim = co_await sync->ClaimPositions(day);
    const auto record = claim ? FindRecord(day, index) : nullptr;
    if (!record) co_return false;
    const auto change = replacement ? sync->SettleAppend(NetworkManager::EditFixedReceipt(day, index, replacement))
                                    : sync->Settle(NetworkManager::DeleteFixedReceipt(day, index));
    co_return Finish(co_await change, day, record, replacement);
}

} // namespace

Task<bool> DataSetManager::AddFixedReceipt(int day, Ref<IReceiptDataSet> data) {
    const auto sync = ListSync::FixedRecords();
    if (!CheckDay(day) || !co_await sync->Ensure()) co_return false;
    co_return Finish(co_await sync->SettleAppend(NetworkManager::AddFixedReceipt(day, data)), day, nullptr, data);
}

Task<bool> DataSetManager::EditFixedReceipt(int day, int index, Ref<IReceiptDataSet> data) {
    if (!data) throw ArgumentNull("data");
    return ChangeRecord(day, index, data);
}

Task<bool> DataSetManager::DeleteFixedReceipt(int day, int index) {
    return ChangeRecord(day, index, nullptr);
}

double DataSetManager::GetFixedSum(int day, LabelKind kind) {
    const auto records = MyUser()->FixedBills->ValueOr(day);
    if (!records || !IsDayOfMonth(day)) return 0;
    double sum = 0;
    for (const auto& record : *records) {
        if (GetLabelKind(record->Type) == kind) sum += record->Money;
    }
    return sum;
}

double DataSetManager::GetFixedSumAll(LabelKind kind) {
    double sum = 0;
    for (int day = 1; day <= LastDay; ++day) sum += GetFixedSum(day, kind);
    return sum;
}

} // namespace Tamberlis::inline Logic
