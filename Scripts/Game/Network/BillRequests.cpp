/*
 * Sends changes to daily entries and fixed records, and pulls both into the shared data. An
 * accepted change to a record starts PullDreams, which also runs TodaybudgetInit; the lists of
 * records are loaded only by the pulls below. Positions count from 0 here and go out counted from
 * 1.
 */
#include "Platform/Base/Clock.h"
#include "Scripts/Game/Network/Request.h"

namespace Tamberlis::inline Logic {

using Request::Change;

Task<ChangeResult> NetworkManager::AddReceipt(std::string date, Ref<IReceiptDataSet> receipt) {
    return Change("addAnBill", {{"a", date}, {"b", receipt}}, PullDreams);
}

Task<ChangeResult> NetworkManager::EditReceipt(std::string date, Ref<IReceiptDataSet> receipt, int index) {
    return Change("editAnBill", {{"b", receipt}, {"a", date}, {"c", index + 1}}, PullDreams);
}

Task<ChangeResult> NetworkManager::DeleteReceipt(std::string date, int index) {
    return Change("delAnBill", {{"a", date}, {"b", index + 1}}, PullDreams);
}

Task<ChangeResult> NetworkManager::EditBillInfo(std::string date, uint32_t sticker, std::optional<std::string> remark) {
    // Shares the server operation of EditReceipt, but sends the day's sticker and remark in place
    // of a record and its position, and names no pull to follow.
    return Change("editAnBill", {{"a", date}, {"tiezhi", sticker}, {"text", remark}});
}

Task<ChangeResult> NetworkManager::AddFixedReceipt(int day, Ref<IReceiptDataSet> data) {
    return Change("addAnGuDingShouZhi", {{"a", day}, {"b", data}}, PullDreams);
}

Task<ChangeResult> NetworkManager::DeleteFixedReceipt(int day, int index) {
    return Change("delAnGuDingShouZhi", {{"a", day}, {"b", index + 1}}, PullDreams);
}

Task<ChangeResult> NetworkManager::EditFixedReceipt(int day, int index, Ref<IReceiptDataSet> data) {
    const auto added = co_await AddFixedReceipt(day, data);
    // A refused or uncertain addition stops here, before the old record is touched.
    if (!added) co_return added;
    // The new record was appended, so `index` still points at the old one. If the deletion fails,
    // both may exist, hence Uncertain even when the server refused it.
    co_return {co_await DeleteFixedReceipt(day, index) ? ChangeResult::Accepted : ChangeResult::Uncertain};
}

Task<> NetworkManager::PullReceipts() {
    return PullReceipts(DataSetManager::GetLocalToday());
}

Task<> NetworkManager::PullReceipts(DateTime month) {
    List<std::string> days;
    // February 2024 gives 29 keys, whether or not those days have come yet.
    for (int day = 1; day <= DateTime::DaysInMonth(month.Year(), month.Month()); ++day) {
        days.push_back(DayKey(DateTime(month.Year(), month.Month(), day)));
    }
    using Reply = NetworkDictionaryResponse<std::string, Ref<IBillsDataSet>>;
    const auto sync = ListSync::Month(month);
    // A new day's fixed records take their positions with this request, even if its answer is lost.
    if (sync->IsTrue() && sync->PulledOn() != Clock::Today()) sync->Doubt();
    const auto reply = co_await Request::Pull<Reply>(sync, "pullBills", {{"a", days}});
    if (reply) DataSetManager::MonthReceiptUpdate(month, *reply->Dic);
}

Task<> NetworkManager::PullFixedReceipts() {
    using Reply = NetworkDictionaryResponse<int, SharedList<Ref<IReceiptDataSet>>>;
    const auto reply = co_await Request::Pull<Reply>(ListSync::FixedRecords(), "pullGuDingShouZhi");
    if (!reply) co_return;
    DataSetManager::MyUser()->FixedBills = reply->Dic;
    DataSetManager::TodaybudgetInit();
}

Task<> NetworkManager::PullAll() {
    // The pulls are awaited in turn, so the budget is calculated after both. A refused or lost one
    // does not stop the rest.
    co_await PullFixedReceipts();
    co_await PullReceipts();
    DataSetManager::CalculateTodaybudget("");
}

} // namespace Tamberlis::inline Logic
