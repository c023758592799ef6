#pragma once

#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

/// A bank or payment account. Its balance is `Money` + `SumMoney`.
struct AssetsDataSet : JsonDataSet {
    JsonField<bool> Default{this, "Default"};
    JsonField<double> Money{this, "Money"}; // what the user entered
    JsonField<std::string> Name{this, "Name"};
    JsonField<double> SumMoney{this, "SumMoney"}; // what entries have added or taken since
    JsonField<DateTime> Time{this, "Time", "t", ReadOnly};
    JsonField<uint32_t> Type{this, "Type"}; // a row of the asset table
};
using IAssetsDataSet = AssetsDataSet;

/// An investment: a number of units and the price of one.
struct InvestDataSet : JsonDataSet {
    JsonField<int> Amount{this, "Amount"};
    JsonField<double> BuyPrice{this, "BuyPrice"};
    JsonField<double> CurrentPrice{this, "CurrentPrice"};
    JsonField<std::string> Name{this, "Name"};
    JsonField<DateTime> Time{this, "Time", "t", ReadOnly};
    JsonField<uint32_t> Type{this, "Type"}; // a row of the asset table
};
using IInvestDataSet = InvestDataSet;

} // namespace Tamberlis::inline Data
