/*
 * Works out the totals, ranked rows and pie slices for a day or a month, of the type chosen on its
 * tab. Both entry points read the hub's sums, let TotalOf and ShareOf turn them into amounts and
 * shares, and give the rows to the model and the shares to Plot. Expenses and income are listed by
 * label from those sums, whereas the month's unnecessary spending is listed entry by entry from
 * the bills. The helpers accept missing sums, so such a period ends with a zero total.
 */
#include "Scripts/Panels/Summary/Statistics.h"

#include <algorithm>
#include <array>
#include <functional>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Books.h"
#include "Scripts/Panels/Shared/Labels.h"
#include "Scripts/Panels/Shared/MoneyText.h"

namespace Tamberlis::Panels {
namespace {

using DayRow = SummaryDataSet::ListDayArrayElement;
using MonthRow = SummaryDataSet::ListMonthArrayElement;

constexpr int DayLabels = 5;
constexpr int MonthSlices = 6;
// A rest below one percent gets no slice, because rounded shares need not add up to exactly 1.
constexpr float SmallestRest = 0.01f;

using SliceColors = std::array<std::uint32_t, MonthSlices>;
constexpr SliceColors LabelColors{0xFCEAF6, 0xFBF0E2, 0xDEEFE7, 0xE0EDF9, 0xEAE4F7, 0xDCDCDC};
constexpr SliceColors UnnecessaryColors{0xC8C6CC, 0xD0CED4, 0xD8D6DD, 0xDFDDE4, 0xE7E5EB, 0xECEAF1};

struct LabelShare {
    std::uint32_t Label;
    double Amount;
    float Share;

    std::string Caption() const { return Labels::Name(Label) + "  " + FormatNumber(Share * 100, "0.00") + "%"; }
};

// Filled in step: the share at an index belongs to the row at that index.
struct MonthListing {
    List<Ref<MonthRow>> Rows;
    List<float> Shares;
};

std::string NameOf(SummaryType type) {
    return type == SummaryType::Pay ? "支出" : type == SummaryType::Income ? "收入" : "非必要支出";
}

double TotalOf(const Ref<ISummaryDataSet>& totals, SummaryType type) {
    if (!totals) return 0;
    if (type == SummaryType::Unnecessary) return totals->SumUnnecessaryMoney;
    return type == SummaryType::Pay ? totals->SumPayMoney : totals->SumIncomeMoney;
}

// Four decimals give a percentage with two: 1 of 3 becomes 0.3333 and is captioned 33.33%. A zero
// total gives 0 instead of a division by zero.
float ShareOf(double amount, double total) {
    return total == 0 ? 0 : static_cast<float>(Round(amount / total, 4));
}

/// The largest first.
List<LabelShare> RankLabels(const Ref<ISummaryDataSet>& totals, SummaryType type) {
    if (!totals) return {};
    List<LabelShare> labels;
    for (const auto& [label, amount] : type == SummaryType::Pay ? *totals->Pay : *totals->Income)
        labels.push_back({label, amount, ShareOf(amount, TotalOf(totals, type))});
    // Stable, so labels with equal amounts keep the order in which the hub lists them.
    std::ranges::stable_sort(labels, std::greater(), &LabelShare::Amount);
    return labels;
}

Ref<DayRow> NewDayRow(const LabelShare& label, int rank) {
    const auto row = New<DayRow>();
    row->StateSlider = rank;
    row->SliderDay = std::clamp(label.Share, 0.0f, 1.0f);
    row->SpriteIcon = Labels::Icon(label.Label);
    row->TextMoney = MoneyText(label.Amount);
    row->TextType = label.Caption();
    return row;
}

Ref<MonthRow> NewMonthRow(const LabelShare& label, int rank) {
    const auto row = New<MonthRow>();
    row->Activeexpenditure = true;
    // Ranks 6 and beyond share state 5 with the sixth row, matching the repeated last colour in
    // PaletteOf.
    row->StateSlider = std::min(rank, MonthSlices - 1);
    row->SliderMonth = std::clamp(label.Share, 0.0f, 1.0f);
    row->SpriteIcon = Labels::Icon(label.Label);
    row->TextMoney = Format("¥{0:0.00}", label.Amount);
    row->TextLable = label.Caption();
    return row;
}

Ref<MonthRow> NewEntryRow(const IReceiptDataSet& entry) {
    const auto row = New<MonthRow>();
    row->Activeunnecessary = true;
    row->TextTypeName = Labels::Name(entry.Type);
    row->TextIcon = Labels::Icon(entry.Type);
    row->TextTime = Books::LocalTime(entry).ToString("HH:mm");
    row->TextTip = entry.Remark();
    row->TextMoney = MoneyText(entry.Money);
    row->CustomData = Object(entry.Type());
    return row;
}

MonthListing ListLabels(const List<LabelShare>& labels) {
    MonthListing listing;
    for (const auto& label : labels) {
        listing.Rows.push_back(NewMonthRow(label, listing.Rows.Count()));
        listing.Shares.push_back(label.Share);
    }
    return listing;
}

// A day belongs to the month if its key begins with the month's key. Entries come in the order of
// the bills, not by amount, and their shares are of the total that the caller passes.
MonthListing ListUnnecessary(DateTime month, double total) {
    MonthListing listing;
    for (const auto& [day, bills] : *DataSetManager::MyUser()->Bills) {
        if (!day.starts_with(MonthKey(month))) continue;
        for (const auto& entry : *bills->Receipts) {
            if (!entry->IsUnnecessary) continue;
            listing.Rows.push_back(NewEntryRow(*entry));
            listing.Shares.push_back(ShareOf(entry->Money, total));
        }
    }
    return listing;
}

/// Gives the first six shares a slice each, and the others one together.
void Plot(PieChartSetting& chart, List<float> shares) {
    // With shares 0.3, 0.2, 0.15, 0.1, 0.1, 0.05, 0.05 and 0.05 the first six add up to 0.9, and
    // the last two become one slice of 0.1. Fewer than six shares are drawn as they are.
    if (shares.Count() >= MonthSlices) {
        shares.resize(MonthSlices);
        float rest = 1;
        for (const float share : shares) rest -= share;
        if (rest >= SmallestRest) shares.push_back(rest);
    }
    List<Object> data;
    // The chart takes one flat list with two items per slice, so 0.25 adds 25 and a text.
    for (const float share : shares) data.insert(data.end(), {Object(share * 100), Object(std::string())});
    chart.ChartReset(data);
}

List<Color> PaletteOf(SummaryType type) {
    List<Color> palette;
    for (const auto rgb : type == SummaryType::Unnecessary ? UnnecessaryColors : LabelColors)
        palette.push_back(Color::FromRgb(rgb));
    // The rest has the colour of the rows that it stands for.
    palette.push_back(Color(palette.back()));
    return palette;
}

} // namespace

void Statistics::DaySummaryInit(DateTime day) const {
    const auto type = static_cast<SummaryType>(model->DayTab());
    const auto totals = DataSetManager::MyUser()->DaySum->ValueOr(DayKey(day));
    model->ActiveNothing_Daily = !totals;
    model->TextPicTilte = "本日" + NameOf(type);
    model->TextPicMoney = MoneyText(RoundToCents(TotalOf(totals, type)));

    List<Ref<DayRow>> rows;
    List<float> shares;
    for (const auto& label : RankLabels(totals, type)) {
        // Five labels stay under Plot's limit of six, so the day's chart has no slice for the
        // rest.
        if (rows.Count() == DayLabels) break;
        rows.push_back(NewDayRow(label, rows.Count()));
        shares.push_back(label.Share);
    }
    model->ListDay = rows;
    Plot(*model->DayPieChart, shares);
}

void Statistics::MonthSummaryInit(DateTime month) const {
    const auto type = static_cast<SummaryType>(model->MonthTab());
    const auto totals = DataSetManager::MyUser()->MonthSum->ValueOr(MonthKey(month));
    const double total = TotalOf(totals, type);
    model->TextListYear = MonthGrid(month).YearText();
    model->TextListMonth = MonthGrid(month).MonthText();
    model->ActiveNotExpend = type == SummaryType::Unnecessary;
    model->ActiveNothing_List = !totals;
    model->TextPicMonthTitle = "本月" + NameOf(type);
    model->TextMonthTitle = "本月总" + NameOf(type);
    model->TextMonthPay = Format("¥{0:0.00}", RoundToCents(total));

    // Without sums the total is 0, so unnecessary entries found in the bills get shares of 0.
    const auto listing = model->ActiveNotExpend ? ListUnnecessary(month, total) : ListLabels(RankLabels(totals, type));
    model->ListMonth = listing.Rows;
    model->MonthPieChart->ChangeColorPalette(PaletteOf(type));
    Plot(*model->MonthPieChart, listing.Shares);
}

} // namespace Tamberlis::Panels
