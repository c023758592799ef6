#pragma once

#include <string>

#include "Platform/Base/Object.h"
#include "Platform/Widgets/PieChart.h"

namespace Tamberlis::inline UI {

/// Styles and fills the pie chart on its object.
class PieChartSetting : public Component {
public:
    /// From values and labels in turn. A pair whose value is no number is passed over.
    void ChartReset(const List<Object>& objs);
    void ChartClear();
    void ChangeColorPalette(List<Color> colors);

    void Describe(Fields& fields) override;

protected:
    void OnAwake() override { Chart(); }

private:
    /// Styles it at the first use, which may come before the first activation.
    PieChart& Chart();

    int fontSize = 24;
    Handle<PieChart> chart;
    std::string name;
};

} // namespace Tamberlis::inline UI
