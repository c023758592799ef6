/*
 * Writes the ring as SVG text, turns that into a sprite and draws the captions over it as text
 * blocks. Rebuild makes the sprite and the captions together in one pass over the points, and Draw
 * calls it when there is no picture or the size has changed. The methods that change data or
 * palette drop the picture through Forget, so several changes before a draw cost one rebuild.
 * Angles are given in turns, from 0 to 1.
 */
#include "Platform/Widgets/PieChart.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "Platform/Base/Text.h"
#include "Platform/Graphics/Canvas.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis {
namespace {

constexpr float OutlineWidth = 4;
/// The room around the ring for the captions, if there are any, as a share of its radius.
constexpr float CaptionRoom = 0.35f;

/// In the picture's space: from its centre, y down.
Vector2 OnCircle(double turn, float radius) {
    // A turn of 0 is the top and 0.25 the right: sin is 1 and cos 0 there, which gives (radius,
    // 0).
    const double angle = turn * 2 * std::numbers::pi;
    return Vector2{float(std::sin(angle)), float(-std::cos(angle))} * radius;
}

std::string Point(double turn, float radius) {
    return fmt::format("{:.2f} {:.2f}", OnCircle(turn, radius).x, OnCircle(turn, radius).y);
}

std::string Paint(Color color) {
    const auto level = [](float value) { return std::lround(Clamp01(value) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", level(color.r), level(color.g), level(color.b));
}

/// In two halves, since one arc cannot be a whole circle.
std::string Arc(double from, double to, float radius) {
    // The text starts with a bare point, so the caller puts the M or L before it. Going backwards
    // clears the sweep flag, which lets the same function draw the inner edge.
    return fmt::format("{0} A{1} {1} 0 0 {2} {3} A{1} {1} 0 0 {2} {4}", Point(from, radius), radius, int(to > from),
                       Point((from + to) / 2, radius), Point(to, radius));
}

std::string Slice(double from, double to, float radius, float hole, Color fill) {
    // The outer edge runs forwards and the inner one back, joined by a straight side. In a full
    // ring both sides would coincide and show as a seam, so the edges become two closed paths;
    // their opposite directions keep the hole unfilled.
    const char* join = to - from > 0.9999 ? "Z M" : "L";
    return fmt::format(R"(<path d="M{} {}{} Z" fill="{}" stroke="{}"/>)", Arc(from, to, radius), join,
                       Arc(to, from, radius * hole), Paint(fill), Paint(Palette::Ink));
}

bool IsDrawn(const PiePoint& point) {
    // This also turns away NaN. The total and the slices use the same test, so that the shares add
    // up to one turn.
    return point.Value > 0 && std::isfinite(point.Value);
}

} // namespace

PieSeries& PieChart::EditSeries(int index) {
    // The picture is dropped before the caller writes through the reference, which works as long
    // as the writing is done before the next draw.
    Forget();
    return series[index];
}

void PieChart::AddData(std::string_view seriesName, double value, std::string label) {
    const auto found = std::ranges::find(series, seriesName, &PieSeries::Name);
    if (found != series.end()) found->Points.push_back({value, std::move(label)});
    Forget();
}

void PieChart::ClearData() {
    for (PieSeries& each : series) each.Points.clear();
    Forget();
}

void PieChart::SetPalette(List<Color> colors) {
    palette = std::move(colors);
    Forget();
}

void PieChart::Describe(Fields& fields) {
    fields.Keep(series).Add("palette", palette).Add("background", background).Add("hole", hole);
}

void PieChart::Draw(Canvas& canvas) {
    const Rect rect = GetTransform().GetRect();
    if (rect.IsEmpty()) return;
    if (!picture || picture->Size() != rect.Size()) Rebuild(rect.Size());
    if (background.a > 0) canvas.DrawBox({background}, rect);
    canvas.DrawSprite({picture}, rect);
    for (const auto& [block, topLeft] : captions) canvas.DrawText(block, rect.Center() + topLeft, series[0].LabelColor);
}

void PieChart::Rebuild(Vector2 size) {
    const List<PiePoint>& points = series[0].Points;
    const bool captioned = std::ranges::any_of(points, [](const PiePoint& point) { return !point.Label.empty(); });
    // A size of 400 by 300 gives 150 - 4 = 146 without captions and 146 / 1.35, about 108, with
    // them.
    const float radius = (std::min(size.x, size.y) / 2 - OutlineWidth) / (captioned ? 1 + CaptionRoom : 1);
    double total = 0;
    for (const PiePoint& point : points) total += IsDrawn(point) ? point.Value : 0;

    captions.clear();
    std::string shapes = total > 0 ? "" : Slice(0, 1, radius, hole, Palette::Sand);
    double turn = 0;
    for (int index = 0; index < points.Count(); ++index) {
        if (!IsDrawn(points[index])) continue;
        // Values 1 and 3 give shares 0.25 and 0.75; the second slice starts at turn 0.25 and has
        // its caption at 0.625.
        const double share = points[index].Value / total;
        // Colours go by the place in the list, so a point that is skipped does not shift those
        // after it.
        shapes +=
            Slice(turn, turn + share, radius, hole, palette.empty() ? Palette::Sand : palette[index % palette.Count()]);
        // This returns the line to the caption and, on the way, adds the text itself to captions.
        shapes += AddCaption(points[index], turn + share / 2, radius);
        turn += share;
    }
    const auto svg =
        fmt::format(R"(<svg viewBox="{} {} {} {}"><g stroke-width="{}" stroke-linejoin="round">{}</g></svg>)",
                    -size.x / 2, -size.y / 2, size.x, size.y, OutlineWidth, shapes);
    picture = New<Sprite>(Sprite::Format::Svg, svg, size);
}

std::string PieChart::AddCaption(const PiePoint& point, double turn, float radius) {
    if (point.Label.empty()) return "";
    const float reach = radius * (1 + CaptionRoom / 2);
    const auto block = TextBlock::Shape({.Text = Text::ToUtf16(point.Label), .FontSize = series[0].LabelSize});
    const Vector2 tip = OnCircle(turn, reach + OutlineWidth);
    // Text on the left ends at the tip, other text starts there. The sign of y turns, as captions
    // count upwards: a tip at (-100, 40) and a block of 60 by 20 give the top left (-160, -30).
    captions.push_back({block, {tip.x < 0 ? tip.x - block->Size().x : tip.x, block->Size().y / 2 - tip.y}});
    return fmt::format(R"(<path d="M{} L{}" stroke="{}"/>)", Point(turn, radius + OutlineWidth), Point(turn, reach),
                       Paint(series[0].LabelLineColor));
}

void PieChart::Forget() {
    picture = nullptr;
    Repaint();
}

} // namespace Tamberlis
