#pragma once

#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

/// One income or expense.
struct ReceiptDataSet : JsonDataSet {
    JsonField<int> Fake{this, "Fake", ReadOnly}; // 1: the server made it from a fixed monthly record
    JsonField<std::string> FixedId{this, "FixedId"};
    JsonField<bool> IsUnnecessary{this, "IsUnnecessary"};
    JsonField<double> Money{this, "Money"};
    JsonField<DateTime> RecordTime{this, "RecordTime"}; // the date and time the user picked
    JsonField<std::string> Remark{this, "Remark"};
    JsonField<DateTime> Time{this, "Time", "t", ReadOnly}; // when it was first booked; tells it apart within its day
    JsonField<uint32_t> Type{this, "Type"};                // label id
};
using IReceiptDataSet = ReceiptDataSet;

/// One day of the books.
struct BillsDataSet : JsonDataSet {
    JsonField<SharedList<Ref<IReceiptDataSet>>> Receipts{this, "Receipts", "arr"}; // in the server's order
    JsonField<std::string> Remark{this, "Remark", "text"};
    JsonField<uint32_t> Sticker{this, "Sticker", "tiezhi"}; // 0: none
};
using IBillsDataSet = BillsDataSet;

/// The totals of a day or a month, whole and by label id. Only a month counts unnecessary spending.
struct SummaryDataSet : DataSet {
    Field<SharedMap<uint32_t, double>> Income{this, "Income"};
    Field<SharedMap<uint32_t, double>> Pay{this, "Pay"};
    Field<double> SumIncomeMoney{this, "SumIncomeMoney"};
    Field<double> SumPayMoney{this, "SumPayMoney"};
    Field<double> SumUnnecessaryMoney{this, "SumUnnecessaryMoney"};
    Field<SharedMap<uint32_t, double>> Unnecessary{this, "Unnecessary"};
};
using ISummaryDataSet = SummaryDataSet;

} // namespace Tamberlis::inline Data
