#pragma once

#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

/// A saving goal as the user edits it.
struct DreamDataSet : JsonDataSet {
    JsonField<double> InitialMoney{this, "InitialMoney"};
    JsonField<int> IsDelete{this, "IsDelete"}; // 1: abandoned
    JsonField<double> Money{this, "Money"};
    JsonField<DateTime> SetDate{this, "SetDate", "t"};
    JsonField<DateTime> TargetDate{this, "TargetDate"};
    JsonField<std::string> Title{this, "Title"};
};
using IDreamDataSet = DreamDataSet;

/// A saving goal as the server reports it, with its progress and, once it has ended, its statistics.
struct DreamRecoverdDataSet : JsonDataSet {
    /// The values of Stat. One that is to be missed runs on until its target date has passed.
    enum State { Running = 1, Reached, Missed };

    JsonField<double> averYueRu{this, "averYueRu"};   // income a month
    JsonField<double> averYueZhi{this, "averYueZhi"}; // spending a month
    JsonField<int> DayLeft{this, "DayLeft"};
    JsonField<double> GudingShouRuUtillYesterday{this, "GudingShouRuUtillYesterday"};
    JsonField<double> InitialMoney{this, "InitialMoney", ReadOnly};
    JsonField<int> IsDelete{this, "IsDelete"};    // 1: abandoned
    JsonField<double> KeZhiPei{this, "KeZhiPei"}; // what may be spent a day
    JsonField<double> Money{this, "Money"};
    JsonField<std::string> mostMonth1{this, "mostMonth1"}; // "yyyyMM" with the most expense entries
    JsonField<std::string> mostMonth2{this, "mostMonth2"}; // with the highest income
    JsonField<std::string> mostMonth3{this, "mostMonth3"}; // with the highest spending
    JsonField<int> mostValue1{this, "mostValue1"};
    JsonField<double> mostValue2{this, "mostValue2"};
    JsonField<double> mostValue3{this, "mostValue3"};
    JsonField<uint32_t> mostYueRuType{this, "mostYueRuType"};   // label with the most income, or 0
    JsonField<uint32_t> mostYueZhiType{this, "mostYueZhiType"}; // label with the most spending, or 0
    JsonField<double> SavedMoney{this, "SavedMoney"};
    JsonField<DateTime> SetDate{this, "SetDate", "t", ReadOnly};
    JsonField<int> Stat{this, "Stat"};
    JsonField<double> sumInBill{this, "sumInBill"};
    JsonField<double> sumOutBill{this, "sumOutBill"};
    JsonField<DateTime> TargetDate{this, "TargetDate"};
    JsonField<DateTime> tDone{this, "tDone"}; // when it ended
    JsonField<std::string> Title{this, "Title"};
};
using IDreamRecoverdDataSet = DreamRecoverdDataSet;

/// All dreams by id in the server's order, and the concluded ones.
struct DreamsDataSet : DataSet {
    Field<SharedList<Ref<IDreamRecoverdDataSet>>> DreamConcludeInfo{this, "DreamConcludeInfo"};
    Field<SharedMap<int, Ref<IDreamRecoverdDataSet>>> DreamInfo{this, "DreamInfo"};
};
using IDreamsDataSet = DreamsDataSet;

} // namespace Tamberlis::inline Data
