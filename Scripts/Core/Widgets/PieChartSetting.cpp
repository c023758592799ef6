/*
 * Fills a pie chart from a flat list and gives it a fixed first look. ChartReset and
 * ChangeColorPalette reach the chart through Chart(), which finds and styles it once and then
 * returns the kept handle. ChartClear does nothing while no chart has been found.
 */
#include "Scripts/Core/Widgets/PieChartSetting.h"

#include <utility>

#include "Platform/Scene/Fields.h"

namespace Tamberlis::inline UI {

void PieChartSetting::ChartReset(const List<Object>& objs) {
    Chart().ClearData();
    // A last value without a label is left out: five objects give two pairs.
    for (int index = 0; index + 1 < objs.Count(); index += 2) {
        if (const auto value = TryParse<double>(objs[index].ToString()))
            chart->AddData(name, *value, objs[index + 1].ToString());
    }
}

void PieChartSetting::ChartClear() {
    if (chart) chart->ClearData();
}

void PieChartSetting::ChangeColorPalette(List<Color> colors) {
    // Chart() sets its own palette at the first use, so it must run before the new colours go in.
    Chart().SetPalette(std::move(colors));
}

void PieChartSetting::Describe(Fields& fields) {
    fields.Add("FontSize", fontSize);
}

PieChart& PieChartSetting::Chart() {
    if (chart) return *chart;
    chart = GetComponent<PieChart>();
    PieSeries& series = chart->EditSeries(0);
    // ChartReset adds its data under this name.
    name = series.Name;
    series.LabelLineColor = series.LabelColor = Color::FromRgb(0xBB8B8B);
    series.LabelSize = static_cast<float>(fontSize);
    chart->SetBackground({});
    chart->SetPalette({Color::FromRgb(0xFCEAF6), Color::FromRgb(0xFBF0E2), Color::FromRgb(0xDEEFE7),
                       Color::FromRgb(0xE0EDF9), Color::FromRgb(0xEAE4F7), Color::FromRgb(0xFCEAF6)});
    return *chart;
}

} // namespace Tamberlis::inline UI
