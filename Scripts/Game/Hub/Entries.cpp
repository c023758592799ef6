#include <algorithm>

#include "Platform/Base/Clock.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Hub/ListSync.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis::inline Logic {
namespace {

IBillsDataSet& OpenDay(DateTime time) {
    auto& day = (*DataSetManager::MyUser()->Bills)[DayKey(time)];
    if (!day) day = DataSetFactory::Instantiate<IBillsDataSet>();
    return *day;
}

Ref<IReceiptDataSet> FindEntry(DateTime time, int index) {
    const auto day = DataSetManager::MyUser()->Bills->ValueOr(DayKey(time));
    return day && day->Receipts->HasIndex(index) ? (*day->Receipts)[index] : nullptr;
}

void Recount(DateTime time) {
    DataSetManager::MonthReceiptUpdate();
    DataSetManager::CalculateTodaybudget(DayKey(time));
}

/// The server books an entry against the default account.
void OutdateBalances() {
    if (!DataSetManager::MyUser()->Banks->empty()) ListSync::Banks()->Outdate();
}

/// Replaces the entry at the position, or deletes it when there is no replacement.
Task<bool> ChangeEntry(DateTime time, int index, Ref<IReceiptDataSet> replacement, int event, int shownIndex) {
    const auto sync = ListSync::Month(time);
    const auto claim = co_await sync->ClaimPositions(time.Day());
    const auto entry = claim ? FindEntry(time, index) : nullptr;
    if (!entry) co_return false;
    const auto change = replacement ? NetworkManager::EditReceipt(DayKey(time), replacement, index)
                                    : NetworkManager::DeleteReceipt(DayKey(time), index);
    const auto outcome = co_await sync->Settle(change);
    OutdateBalances();
    if (!outcome) co_return false;
    // After a pull the entry is no longer in the list, and these do nothing.
    if (replacement) {
        std::ranges::replace(*OpenDay(time).Receipts, entry, replacement);
    } else {
        OpenDay(time).Receipts->Remove(entry);
    }
    Recount(time);
    EventManager::Send(event, shownIndex == -1 ? index : shownIndex);
    co_return true;
}

} // namespace

bool DataSetManager::IsMonthHeld(DateTime month) {
    return ListSync::Month(month)->IsTrue();
}

Task<bool> DataSetManager::HoldMonth(DateTime month) {
    const auto sync = ListSync::Month(month);
    co_return co_await sync->Ensure();
}

Task<bool> DataSetManager::AddReceipt(DateTime time, Ref<IReceiptDataSet> data) {
    const auto sync = ListSync::Month(time);
    // At midnight the server books the fixed records, ahead of anything that is added afterwards.
    if (sync->IsTrue() && sync->PulledOn() != Clock::Today() && !MyUser()->FixedBills->empty()) sync->Doubt();
    if (!co_await sync->Ensure()) co_return false;
    const auto outcome = co_await sync->SettleAppend(NetworkManager::AddReceipt(DayKey(time), data));
    OutdateBalances();
    if (!outcome) co_return false;
    if (outcome == ListSync::ApplyLocally) OpenDay(time).Receipts->push_back(data);
    Recount(time);
    EventManager::Send(PanelEventHandlerId::AddReceipt, data);
    co_return true;
}

Task<bool> DataSetManager::EditReceipt(Ref<IReceiptDataSet> receipt, DateTime time, int index, int index_Sorted, bool) {
    if (!receipt) throw ArgumentNull("receipt");
    return ChangeEntry(time, index, receipt, PanelEventHandlerId::EditBill, index_Sorted);
}

Task<bool> DataSetManager::DeleteReceipt(DateTime time, int index, int index_Sorted) {
    return ChangeEntry(time, index, nullptr, PanelEventHandlerId::DeleteBill, index_Sorted);
}

Task<bool> DataSetManager::EditBillInfo(DateTime time, uint32_t sticker, std::string remark, int index) {
    const auto sync = ListSync::Month(time);
    const bool wasUnseen = !MyUser()->Bills->Contains(DayKey(time)) && !sync->IsTrue();
    if (!co_await sync->Ensure()) co_return false;
    if (const auto day = MyUser()->Bills->ValueOr(DayKey(time)); day && wasUnseen) {
        // The caller cannot mean to erase what it has never seen.
        if (remark.empty()) remark = day->Remark;
        if (sticker == 0) sticker = day->Sticker;
    }
    if (!co_await sync->Settle(NetworkManager::EditBillInfo(DayKey(time), sticker, remark))) co_return false;
    auto& day = OpenDay(time);
    day.Sticker = sticker;
    day.Remark = remark;
    EventManager::Send(PanelEventHandlerId::EditBillRemark);
    if (index != -1) EventManager::Send(PanelEventHandlerId::StickerChange, index);
    co_return true;
}

} // namespace Tamberlis::inline Logic
