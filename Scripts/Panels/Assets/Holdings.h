#pragma once

#include "Scripts/Data/Assets.h"

namespace Tamberlis::Panels {

/// What the user's accounts and investments are worth, in yuan rounded to cents.
class Holdings {
public:
    static double Balance(const IAssetsDataSet& account);
    static double Value(const IInvestDataSet& investment);
    static double Profit(const IInvestDataSet& investment);

    static double BankMoney();
    static double InvestMoney();
    static double TotalMoney();
};

} // namespace Tamberlis::Panels
