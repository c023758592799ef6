#pragma once

#include <string>
#include <string_view>

#include "Platform/Graphics/Palette.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/TextBlock.h"
#include "Platform/Scene/Component.h"

namespace Tamberlis {

struct PiePoint {
    double Value = 0;
    std::string Label;
};

struct PieSeries {
    std::string Name;
    List<PiePoint> Points;
    Color LabelLineColor = Palette::Muted;
    Color LabelColor = Palette::Ink;
    float LabelSize = 24;
};

/// A ring of outlined slices, clockwise from the top, for the points of its first series. It starts with the empty
/// series "serie1".
class PieChart : public Component {
public:
    const List<PieSeries>& Series() const { return series; }
    /// For changing it at once; throws IndexOutOfRange.
    PieSeries& EditSeries(int index);
    /// Does nothing when no series has that name.
    void AddData(std::string_view seriesName, double value, std::string label);
    void ClearData();
    const List<Color>& GetPalette() const { return palette; }
    void SetPalette(List<Color> colors);
    void SetBackground(Color value) { Change(background, value); }

    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    struct Caption {
        Ref<TextBlock> Block;
        Vector2 TopLeft;
    };

    void Rebuild(Vector2 size);
    std::string AddCaption(const PiePoint& point, double turn, float radius);
    void Forget();

    List<PieSeries> series{PieSeries{"serie1"}};
    List<Color> palette{Palette::Orange, Palette::Teal, Palette::Pink, Palette::Green, Palette::Sun};
    Color background;
    /// The hole's share of the radius.
    float hole = 0.5f;

    Ref<Sprite> picture;
    List<Caption> captions;
};

} // namespace Tamberlis
