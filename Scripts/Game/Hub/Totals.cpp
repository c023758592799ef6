#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::inline Logic {
namespace {

struct Watchers {
    Listeners<> OfBills;
};

ISummaryDataSet& OpenSummary(OrderedMap<std::string, Ref<ISummaryDataSet>>& summaries, const std::string& key) {
    auto& summary = summaries[key];
    if (!summary) summary = DataSetFactory::Instantiate<ISummaryDataSet>();
    return *summary;
}

void Count(Member<double>& total, OrderedMap<uint32_t, double>& byLabel, uint32_t label, double money) {
    total += money;
    const bool isNew = !byLabel.Contains(label);
    if ((byLabel[label] += money) < 0.01 && !isNew) byLabel.Remove(label);
}

void CountDay(DateTime date, const IBillsDataSet& day) {
    for (const auto& entry : *day.Receipts) {
        if (entry->Fake == 1) entry->Remark = "固定账单不可修改";
        DataSetManager::SummaryUpdate(date, entry->Type, entry->Money, true, entry->IsUnnecessary);
    }
}

} // namespace

DataSetManager::LabelKind DataSetManager::GetLabelKind(uint32_t type) {
    const auto* label = BookkeepingLabelConfig::GetConfig(type);
    return label ? label->LabelTypo : LabelKind::Default;
}

void DataSetManager::SummaryUpdate(DateTime time, uint32_t type, double money, bool notUpdateBank, bool unnecessary) {
    auto& day = OpenSummary(*MyUser()->DaySum, DayKey(time));
    auto& month = OpenSummary(*MyUser()->MonthSum, MonthKey(time));
    const auto kind = GetLabelKind(type);
    if (kind == LabelKind::Expense) {
        for (auto* summary : {&day, &month}) Count(summary->SumPayMoney, *summary->Pay, type, money);
        if (unnecessary) Count(month.SumUnnecessaryMoney, *month.Unnecessary, type, money);
        if (!notUpdateBank) EditDefaultBank(-money);
    } else if (kind == LabelKind::Income) {
        for (auto* summary : {&day, &month}) Count(summary->SumIncomeMoney, *summary->Income, type, money);
        if (!notUpdateBank) EditDefaultBank(money);
    }
}

void DataSetManager::MonthReceiptUpdate(DateTime month, const OrderedMap<std::string, Ref<IBillsDataSet>>& bills) {
    auto& held = *MyUser()->Bills;
    const auto prefix = MonthKey(month);
    for (const auto& date : held.Keys()) {
        if (date.starts_with(prefix)) held.Remove(date);
    }
    for (const auto& [date, day] : bills) {
        if (date.starts_with(prefix) && DateTime::TryParseExact(date, "yyyyMMdd")) {
            held.Add(date, day);
        } else {
            Console::Warn("Skipped the bills of a day that was not asked for: " + date);
        }
    }
    MonthReceiptUpdate();
}

void DataSetManager::MonthReceiptUpdate() {
    MyUser()->DaySum->clear();
    MyUser()->MonthSum->clear();
    for (const auto& [key, day] : *MyUser()->Bills) {
        if (const auto date = DateTime::TryParseExact(key, "yyyyMMdd")) CountDay(*date, *day);
    }
    FrameLoop::AddTimer(0, TimeKind::Real, {}, [] { BillsChanged().Invoke(); });
}

Listeners<>& DataSetManager::BillsChanged() {
    return RunState<Watchers>().OfBills;
}

} // namespace Tamberlis::inline Logic
