/*
 * The state that the summary screen displays, kept as named bindable members that the panel and
 * its helpers write and the interface shows. Single values cover the selected day, the popups and
 * the titles, while the lists hold one element for each calendar cell, sticker or statistics row.
 * Each member is built with its owner and a name that repeats its identifier, so the two have to
 * change together. The calendar's month and the statistics' month have separate year and month
 * texts, because they are stepped apart.
 */
#pragma once

#include <string>

#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Core/Widgets/PieChartSetting.h"
#include "Scripts/Panels/Shared/DreamCardDataSet.h"
#include "Scripts/Panels/Shared/MonthGrid.h"

namespace Tamberlis::Panels {

/// The view model of the summary screen; the totals of a day or a month are a Data::SummaryDataSet.
struct SummaryDataSet : DreamCardDataSet {
    // An element's place is its cell in the month grid: a click brings back only the array index,
    // and the panel turns that into a date. The list therefore has to stay in grid order.
    struct ListDateArrayElement : DayCell {
        Member<bool> ActiveRed{this, "ActiveRed"};
        Member<bool> ActiveGreen{this, "ActiveGreen"};
        Member<bool> ActivePurple{this, "ActivePurple"};
        Member<bool> ActiveIcon{this, "ActiveIcon"};
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        /// Stays empty.
        Member<std::string> TextMoney{this, "TextMoney"};
    };
    /// CustomData is the sticker's id; a filler has none.
    struct ListStickerArrayElement : UIDataSet {
        Member<bool> ActiveBg{this, "ActiveBg"};
        Member<bool> ActiveBtn{this, "ActiveBtn"};
        Member<bool> ActiveIcon{this, "ActiveIcon"};
        Member<bool> ActiveSelect{this, "ActiveSelect"};
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        Member<std::string> TextName{this, "TextName"};
    };
    /// A label's part of a total.
    struct ShareRow : UIDataSet {
        /// The colour of its slice.
        Member<int> StateSlider{this, "StateSlider"};
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        Member<std::string> TextMoney{this, "TextMoney"};
    };
    // The base's members are initialised before the row's own, so the icon, money and slice colour
    // are in place ahead of the slider and type.
    struct ListDayArrayElement : ShareRow {
        Member<float> SliderDay{this, "SliderDay"};
        Member<std::string> TextType{this, "TextType"};
    };
    struct ListMonthArrayElement : ShareRow {
        Member<bool> Activeexpenditure{this, "Activeexpenditure"};
        Member<float> SliderMonth{this, "SliderMonth"};
        Member<std::string> TextLable{this, "TextLable"};
        // Or else one unnecessary entry, with its label's id as CustomData.
        Member<bool> Activeunnecessary{this, "Activeunnecessary"};
        Member<std::string> TextTypeName{this, "TextTypeName"};
        Member<std::string> TextIcon{this, "TextIcon"};
        Member<std::string> TextTime{this, "TextTime"};
        Member<std::string> TextTip{this, "TextTip"};
    };

    // The calendar
    Member<std::string> TextDateYear{this, "TextDateYear"};
    Member<std::string> TextDateMonth{this, "TextDateMonth"};
    // A clicked index is read against the grid of the selected day's month, so this list and the
    // selected day must change together.
    ListMember<ListDateArrayElement> ListDate{this, "ListDate"};

    // The selected day's note and sticker
    Member<std::string> InputSumTip{this, "InputSumTip"};
    Member<std::string> PlaceholderText{this, "PlaceholderText"};
    Member<bool> ActiveSticker{this, "ActiveSticker"};
    Member<std::string> SpriteStickerIcon{this, "SpriteStickerIcon"};

    // The sticker chooser
    Member<bool> ActiveStickerPage{this, "ActiveStickerPage"};
    // The three flags stand beside the three kinds that the page buttons ask for: drawings, bows
    // and flowers, in that order.
    Member<bool> StickerPage1{this, "StickerPage1"};
    Member<bool> StickerPage2{this, "StickerPage2"};
    Member<bool> StickerPage3{this, "StickerPage3"};
    ListMember<ListStickerArrayElement> ListSticker{this, "ListSticker"};
    // A reference gives access to the widget itself, for calls such as moving the scroll view,
    // where a member only carries a value.
    Reference<ScrollView> ScrollStickerRect{this, "ScrollStickerRect"};

    // The password page
    Member<bool> ActivePassword{this, "ActivePassword"};
    Member<std::string> TextContent{this, "TextContent"};
    // Written by the panel on each input event, so it holds what has been typed before the
    // password is confirmed.
    Member<std::string> InputPassword{this, "InputPassword"};

    // The day's statistics
    Member<int> DayTab{this, "DayTab"};
    Member<bool> ActiveNothing_Daily{this, "ActiveNothing_Daily"};
    Member<std::string> TextPicTilte{this, "TextPicTilte"};
    Member<std::string> TextPicMoney{this, "TextPicMoney"};
    ListMember<ListDayArrayElement> ListDay{this, "ListDay"};
    Reference<PieChartSetting> DayPieChart{this, "DayPieChart"};

    // The month's
    Member<int> MonthTab{this, "MonthTab"};
    Member<std::string> TextListYear{this, "TextListYear"};
    Member<std::string> TextListMonth{this, "TextListMonth"};
    Member<bool> ActiveNotExpend{this, "ActiveNotExpend"};
    Member<bool> ActiveNothing_List{this, "ActiveNothing_List"};
    Member<std::string> TextMonthTitle{this, "TextMonthTitle"};
    Member<std::string> TextMonthPay{this, "TextMonthPay"};
    Member<std::string> TextPicMonthTitle{this, "TextPicMonthTitle"};
    ListMember<ListMonthArrayElement> ListMonth{this, "ListMonth"};
    // A chart of its own, since the day's and the month's statistics are on the screen together
    // and may cover different months.
    Reference<PieChartSetting> MonthPieChart{this, "MonthPieChart"};
};

} // namespace Tamberlis::Panels
