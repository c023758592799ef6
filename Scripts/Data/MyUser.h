#pragma once

#include "Scripts/Data/Activity.h"
#include "Scripts/Data/Assets.h"
#include "Scripts/Data/Bills.h"
#include "Scripts/Data/SignIn.h"

namespace Tamberlis::inline Data {

/// The root of the user's book.
struct MyUserDataSet : JsonDataSet {
    JsonField<Ref<IActivityTodayDataSet>> Activity{this, "Activity"}; // null until the server has answered
    JsonField<bool> AssetHasPsw{this, "AssetHasPsw"};
    JsonField<int> BankId{this, "BankId"}; // position of the default account
    JsonField<SharedList<Ref<IAssetsDataSet>>> Banks{this, "Banks"};
    JsonField<SharedMap<std::string, Ref<IBillsDataSet>>> Bills{this, "Bills"};     // by "yyyyMMdd"
    JsonField<SharedMap<std::string, Ref<ISummaryDataSet>>> DaySum{this, "DaySum"}; // by "yyyyMMdd"
    JsonField<std::string> DimensionalReward{this, "DimensionalReward"}; // the visitor's award, until handed out
    JsonField<int> DreamId{this, "DreamId"};                             // 0: none
    JsonField<SharedMap<int, SharedList<Ref<IReceiptDataSet>>>> FixedBills{this, "FixedBills"}; // by day of month
    JsonField<SharedList<Ref<IInvestDataSet>>> Invests{this, "Invests"};
    JsonField<SharedMap<std::string, Ref<ISummaryDataSet>>> MonthSum{this, "MonthSum"}; // by "yyyyMM"
    JsonField<uint32_t> PetID{this, "PetID"};
    JsonField<uint32_t> SceneID{this, "SceneID"};
    JsonField<Ref<ISignInTodayDataSet>> SignIn{this, "SignIn"}; // null until the server has answered
    JsonField<double> Todaybudget{this, "Todaybudget"};
};
using IMyUserDataSet = MyUserDataSet;

} // namespace Tamberlis::inline Data
