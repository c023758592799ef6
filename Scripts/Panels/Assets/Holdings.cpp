/*
 * Computes worth from the hub's records on every call and stores nothing. Single figures are
 * rounded before they are added, so a total agrees with the rounded parts, and the sum is rounded
 * again to drop binary residue.
 */
#include "Scripts/Panels/Assets/Holdings.h"

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/MoneyText.h"

namespace Tamberlis::Panels {

double Holdings::Balance(const IAssetsDataSet& account) {
    return RoundToCents(account.Money + account.SumMoney);
}

double Holdings::Value(const IInvestDataSet& investment) {
    return RoundToCents(investment.CurrentPrice * investment.Amount);
}

// Negative after a loss: bought at 10, now 8.5, amount 4 gives -6.
double Holdings::Profit(const IInvestDataSet& investment) {
    return RoundToCents((investment.CurrentPrice - investment.BuyPrice) * investment.Amount);
}

double Holdings::BankMoney() {
    double sum = 0;
    for (const auto& account : *DataSetManager::MyUser()->Banks) sum += Balance(*account);
    return RoundToCents(sum);
}

double Holdings::InvestMoney() {
    double sum = 0;
    for (const auto& investment : *DataSetManager::MyUser()->Invests) sum += Value(*investment);
    return RoundToCents(sum);
}

double Holdings::TotalMoney() {
    return RoundToCents(BankMoney() + InvestMoney());
}

} // namespace Tamberlis::Panels
