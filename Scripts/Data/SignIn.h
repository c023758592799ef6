#pragma once

#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

/// One entry of the sign-in table.
struct SignInDataSet : JsonDataSet {
    JsonField<int> Day{this, "Day"}; // 1 to 14
    JsonField<std::string> Extra{this, "Extra"};
    JsonField<SharedList<std::string>> FixedAward{this, "FixedAward"};       // a seventh day gives all of these
    JsonField<std::string> Info{this, "Info"};                               // the day's award
    JsonField<SharedList<std::string>> MultipleAward{this, "MultipleAward"}; // and one of these
    JsonField<std::string> Name{this, "Name"};
};
using ISignInDataSet = SignInDataSet;

/// The sign-in table: two rounds of seven days.
struct SignInsDataSet : JsonDataSet {
    JsonField<SharedList<Ref<ISignInDataSet>>> SignIn{this, "SignIn", "arr"};
    JsonField<std::string> State{this, "State", "stat"};
    JsonField<int> Today{this, "Today", "today"};
};
using ISignInsDataSet = SignInsDataSet;

/// The user's sign-in state today.
struct SignInTodayDataSet : JsonDataSet {
    JsonField<int> FirstRound{this, "FirstRound"}; // 1: entries 8 to 14 apply
    JsonField<SharedList<std::string>> FixedAward{this, "FixedAward"};
    JsonField<SharedList<std::string>> MultipleAward{this, "MultipleAward"};
    JsonField<std::string> Name{this, "Name"};
    JsonField<SharedList<SharedList<uint32_t>>> Separate{this, "Separate"};
    JsonField<std::string> State{this, "State", "stat"}; // "8": taken
    JsonField<int> Today{this, "Today", "today"};        // 1 to 7
    JsonField<std::string> TodayAward{this, "TodayAward", "today_award"};
    JsonField<std::string> UserOption{this, "UserOption", "user_opt"}; // the prize chosen on day 7
};
using ISignInTodayDataSet = SignInTodayDataSet;

} // namespace Tamberlis::inline Data
