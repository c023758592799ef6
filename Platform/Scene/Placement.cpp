/*
 * Collects the placement attributes of a node and works out anchors, pivot, position, size and
 * layout rule from them. Reading just stores values, because the meaning of one attribute depends
 * on others: a missing size depends on the anchor, and a missing pivot follows it. ApplyTo must
 * therefore run after all attributes are read. It treats each axis separately through SpanOn.
 */
#include "Platform/Scene/Placement.h"

#include "Platform/Scene/Fields.h"

namespace Tamberlis {
namespace {

constexpr Vector2 Middle{0.5f, 0.5f};

Fields::Reader PointReader(std::optional<Vector2>& point) {
    return [&point](std::string_view text, SceneObject& owner) {
        // Reading as an Alignment allows words such as "top-left" besides two numbers. The
        // optional stays empty if the attribute is absent, which SpanOn and SizingOn rely on.
        Alignment read;
        ReadField(read, text, owner);
        point = read;
    };
}

} // namespace

// The readers hold references to this object, so it must neither move nor die before the fields
// do.
void Placement::Describe(Fields& fields) {
    fields.Shorthand("anchor", PointReader(anchor)).Shorthand("pivot", PointReader(pivot));
    fields.Add("at", at).Add("centered", centered);
    fields.Add("margin", rule.Margin).Add("grow", rule.Grow).Add("float", rule.Floats);
    fields.Shorthand("width", [this](std::string_view text, SceneObject&) { ReadSide(Axis::Horizontal, text); });
    fields.Shorthand("height", [this](std::string_view text, SceneObject&) { ReadSide(Axis::Vertical, text); });
    fields.Shorthand("size", [this](std::string_view text, SceneObject&) {
        const auto sides = FieldWords(text);
        if (sides.empty() || sides.Count() > 2) throw FormatError("it is a width and a height");
        // A single word serves both sides, since front and back are then the same.
        ReadSide(Axis::Horizontal, sides.front());
        ReadSide(Axis::Vertical, sides.back());
    });
}

void Placement::ApplyTo(Transform& transform) const {
    const Span x = SpanOn(Axis::Horizontal);
    const Span y = SpanOn(Axis::Vertical);
    transform.SetAnchors({x.AnchorMin, y.AnchorMin}, {x.AnchorMax, y.AnchorMax});
    transform.SetPivot({x.Pivot, y.Pivot});
    transform.SetAnchoredPosition({x.Position, y.Position});
    transform.SetSizeDelta({x.SizeDelta, y.SizeDelta});

    LayoutRule full = rule;
    full.Width = SizingOn(Axis::Horizontal);
    full.Height = SizingOn(Axis::Vertical);
    full.Edge = anchor.value_or(Middle);
    transform.SetRule(full);
}

void Placement::ReadSide(Axis axis, std::string_view text) {
    const Sizing kind = text == "auto" ? Sizing::Hug : text == "fill" ? Sizing::Stretch : Sizing::Fixed;
    sizing[static_cast<int>(axis)] = kind;
    Along(axis, size) = kind == Sizing::Fixed ? Parse<float>(text) : 0;
}

Sizing Placement::SizingOn(Axis axis) const {
    // The anchor "top" is (0.5, 1), so the width stretches and the height hugs. The exact middle
    // hugs both ways, and no anchor stretches both. A side that was written overrides this.
    const bool hugs = anchor && (*anchor == Middle || Along(axis, *anchor) != 0.5f);
    return sizing[static_cast<int>(axis)].value_or(hugs ? Sizing::Hug : Sizing::Stretch);
}

Placement::Span Placement::SpanOn(Axis axis) const {
    const float low = axis == Axis::Horizontal ? rule.Margin.Left : rule.Margin.Bottom;
    const float high = rule.Margin.Sum(axis) - low;
    const float edge = Along(axis, anchor.value_or(Middle));
    const float point = pivot ? Along(axis, *pivot) : edge;
    // With margins of 10 and 30 and a pivot of 0.5, the size delta is -40 and the position -10. In
    // a parent 100 wide, the node then covers 10 to 70.
    if (SizingOn(axis) == Sizing::Stretch) return {0, 1, point, Along(axis, at) + Lerp(low, -high, point), -low - high};

    // Just the margin at the edge counts: at edge 0 the low one pushes inwards, at edge 1 the high
    // one does with a minus, and between them they blend.
    Span span{edge, edge, point, Along(axis, at) + Lerp(low, -high, edge), Along(axis, size)};
    if (centered && !pivot && SizingOn(axis) == Sizing::Fixed) {
        // Moves the pivot to the centre without moving the node: at the left edge with a width of
        // 100, the position grows by 50. This needs a known size, hence the test for Fixed.
        span.Position += (0.5f - point) * span.SizeDelta;
        span.Pivot = 0.5f;
    }
    return span;
}

} // namespace Tamberlis
