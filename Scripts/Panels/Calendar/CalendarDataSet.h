/*
 * Holds the values that the calendar screen shows. CalendarPanel writes the year, month and date
 * texts, fills the day cells and switches the time part on or off. Each member is given its owner
 * and its own name as text.
 */
#pragma once

#include <string>

#include "Scripts/Panels/Shared/MonthGrid.h"

namespace Tamberlis::Panels {

struct CalendarDataSet : UIDataSet {
    struct ListDayArrayElement : DayCell {
        // The picker leaves these at their defaults.
        Member<std::string> TextDayMoney{this, "TextDayMoney"};
        Member<bool> ActiveGreen{this, "ActiveGreen"};
        Member<bool> ActiveRed{this, "ActiveRed"};
    };
    struct ListHourArrayElement : UIDataSet {
        Member<std::string> TextHour{this, "TextHour"};
    };
    struct ListMinuteArrayElement : UIDataSet {
        Member<std::string> TextMinute{this, "TextMinute"};
    };

    Member<std::string> TextYear{this, "TextYear"};
    Member<std::string> TextMonth{this, "TextMonth"};
    Member<std::string> TextDate{this, "TextDate"};
    // True when the calendar was opened for a bookkeeping entry, which needs a time besides the
    // day.
    Member<bool> ActiveTimedata{this, "ActiveTimedata"};
    // The cells of the shown month. A cell's position is what a tap reports, and MonthGrid turns
    // it back into a date.
    ListMember<ListDayArrayElement> ListDays{this, "ListDays"};

    // And these.
    ListMember<ListHourArrayElement> ListHour{this, "ListHour"};
    ListMember<ListMinuteArrayElement> ListMinute{this, "ListMinute"};
    Member<std::string> TextDay{this, "TextDay"};
    Member<std::string> TextDayMoney{this, "TextDayMoney"};
    Member<bool> ActiveType1{this, "ActiveType1"};
    Member<bool> ActiveType2{this, "ActiveType2"};
    Member<bool> ActiveType3{this, "ActiveType3"};
    Member<bool> ActiveType4{this, "ActiveType4"};
};

} // namespace Tamberlis::Panels
