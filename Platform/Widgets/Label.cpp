/*
 * Shapes the text into blocks when they are first needed and keeps up to three: one without a
 * width limit, one wrapped to a width, and the one fitted to the room, which is drawn. Layout asks
 * through Measure, drawing through TextRect and Fitted, which turns to Squeeze when a block is too
 * large. The blocks are kept by size alone, so a new text has to pass through Forget, which drops
 * them all.
 */
#include "Platform/Widgets/Label.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Platform/Base/Text.h"
#include "Platform/Graphics/Canvas.h"
#include "Platform/Graphics/Palette.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis {
namespace {

/// Sizes that were added up and taken apart again come back slightly changed.
constexpr float Slack = 0.5f;

} // namespace

Label::Label() {
    color = Palette::Ink;
}

void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    Forget();
}

std::string Label::PlainText() const {
    return rich ? Text::FromUtf16(ParseMarkup(text).Text) : text;
}

Rect Label::TextRect() {
    const Rect room = padding.Inside(GetTransform().GetRect());
    return Aligned(Fitted(room.Size())->Size(), room, align);
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Add("text", text).Add("textColor", color).Add("fontSize", fontSize).Add("bold", bold).Add("rich", rich);
    fields.Add("lineSpacing", lineSpacing).Add("align", align).Add("textPadding", padding);
    fields.Add("overflow", overflow, {"ellipsis", "wrap", "shrink"});
}

float Label::Measure(Axis axis) {
    if (text.empty()) return padding.Sum(axis) + (axis == Axis::Vertical ? TextBlock::LineHeight(fontSize) : 0);
    // The height of a wrapped text follows from the rectangle's present width, so that width must
    // be settled before the vertical axis is measured.
    const bool wraps = axis == Axis::Vertical && overflow == Overflow::Wrap;
    const auto& block = wraps ? Wrapped(padding.Inside(GetTransform().GetRect()).width) : Natural();
    return Along(axis, block->Size()) + padding.Sum(axis);
}

void Label::DrawOver(Canvas& canvas) {
    if (text.empty() || !canvas.Shows(GetTransform().GetRect())) return;
    // This also brings fitted up to date for the DrawText below, so it has to come first.
    const Rect area = TextRect();
    Canvas own = canvas;
    own.Grey |= grey;
    own.DrawText(fitted, {area.x, area.Max().y}, color);
}

TextRequest Label::Request() const {
    TextRequest request = rich ? ParseMarkup(text) : TextRequest{Text::ToUtf16(text)};
    request.FontSize = fontSize;
    request.Bold = bold;
    request.LineSpacing = lineSpacing;
    request.Align = align.x;
    return request;
}

const Ref<TextBlock>& Label::Natural() {
    if (!natural) natural = TextBlock::Shape(Request());
    return natural;
}

const Ref<TextBlock>& Label::Wrapped(float width) {
    // A text that is sure to wrap need not be set on one line first.
    const bool isLong = Text::Length(text) * fontSize > width * 8;
    // At font size 28 and width 200, a length of 58 or more counts as long, since 58 * 28 > 1600.
    if (!isLong && Natural()->Size().x <= width + Slack) return natural;
    if (!wrapped || std::abs(wrappedWidth - width) > Slack) {
        TextRequest request = Request();
        request.Width = std::max(width, 1.0f);
        wrapped = TextBlock::Shape(request);
        wrappedWidth = width;
    }
    return wrapped;
}

const Ref<TextBlock>& Label::Fitted(Vector2 room) {
    if (fitted && (room - fittedRoom).Length() <= Slack) return fitted;
    fittedRoom = room;
    fitted = overflow == Overflow::Wrap ? Wrapped(room.x) : Natural();
    // A room lower than one line counts as one line high, so that its height alone does not
    // squeeze a single line.
    const float height = std::max(room.y, TextBlock::LineHeight(fontSize));
    if (fitted->Size().x > room.x + Slack || fitted->Size().y > height + Slack) fitted = Squeeze(room);
    return fitted;
}

Ref<TextBlock> Label::Squeeze(Vector2 room) {
    TextRequest request = Request();
    request.Width = std::max(room.x, 1.0f);
    if (overflow == Overflow::Shrink) {
        // At size 40, a natural width of 400 in a room of 301 gives 40 * 300 / 400 = 30; the clamp
        // would stop at 20.
        const float fitting = std::floor(fontSize * (room.x - 1) / std::max(Natural()->Size().x, 1.0f));
        request.FontSize = std::clamp(fitting, fontSize / 2, fontSize);
    } else if (overflow == Overflow::Wrap) {
        for (const float share : {0.92f, 0.84f, 0.75f}) {
            // Size 28 is tried as 26, 24 and 21. If none is low enough, the last one is kept and
            // its lines are cut below.
            request.FontSize = std::round(fontSize * share);
            if (auto block = TextBlock::Shape(request); block->Size().y <= room.y + Slack) return block;
        }
    }
    const float line = TextBlock::LineHeight(request.FontSize);
    // A room of 100 with lines of 30 at spacing 1 gives 1 + int(70.5 / 30) = 3 lines. The upper
    // bound keeps the cast within the range of int.
    request.MaxLines = 1 + static_cast<int>(std::clamp((room.y + Slack - line) / (line * lineSpacing), 0.0f, 1e4f));
    if (overflow == Overflow::Shrink && !Text::Contains(text, "\n")) request.MaxLines = 1;
    return TextBlock::Shape(request);
}

void Label::Forget() {
    natural = wrapped = fitted = nullptr;
    Relayout();
}

} // namespace Tamberlis
