#pragma once

#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

/// One day of an activity.
struct ActivityDataSet : JsonDataSet {
    JsonField<std::string> Extra{this, "Extra"};
    JsonField<SharedArray<std::string>> FixedAward{this, "FixedAward"};
    JsonField<std::string> HuoDongID{this, "HuoDongID"};
    JsonField<std::string> Info{this, "Info"};
    JsonField<SharedArray<std::string>> MultipleAward{this, "MultipleAward"}; // the last day's choice
    JsonField<std::string> Name{this, "Name"};
    JsonField<DateTime> TimeEnd{this, "TimeEnd"};
    JsonField<DateTime> TimeStart{this, "TimeStart"};
    JsonField<std::string> Tips{this, "Tips"};
    JsonField<std::string> Title{this, "Title"};
};
using IActivityDataSet = ActivityDataSet;

/// An activity and its days, the prize day last.
struct ActivitysDataSet : JsonDataSet {
    JsonField<SharedArray<Ref<IActivityDataSet>>> Days{this, "Days", "days"};
    JsonField<std::string> Id{this, "Id"};
    JsonField<std::string> Name{this, "Name"};
    JsonField<DateTime> TimeEnd{this, "TimeEnd"};
    JsonField<DateTime> TimeStart{this, "TimeStart"};
    JsonField<std::string> Tips{this, "Tips"};
    JsonField<std::string> Title{this, "Title"};
};
using IActivitysDataSet = ActivitysDataSet;

/// The user's state in an activity today.
struct ActivityTodayDataSet : JsonDataSet {
    JsonField<int> Day{this, "Day"}; // 1 to 7
    JsonField<SharedArray<std::string>> FixedAward{this, "FixedAward"};
    JsonField<std::string> Id{this, "Id", "id"};
    JsonField<SharedArray<std::string>> MultipleAward{this, "MultipleAward"};
    JsonField<std::string> Name{this, "Name"};
    JsonField<SharedList<SharedList<uint32_t>>> Separate{this, "Separate"};
    JsonField<int> State{this, "State", "stat"}; // 1, 2: nothing to take; 7: open; 8: taken
    JsonField<std::string> TodayAward{this, "TodayAward", "today_award"};
    JsonField<std::string> UserOption{this, "UserOption", "user_opt"}; // the prize chosen, or empty
};
using IActivityTodayDataSet = ActivityTodayDataSet;

} // namespace Tamberlis::inline Data
