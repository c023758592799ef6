/*
 * Shapes the field's text into a block, places it in the room inside the padding, and draws
 * selection, text and caret in that order. Block caches the shaped text, and TextCorner turns its
 * size, the alignment and the scroll into the place that the other methods measure from. A block's
 * y runs downwards while the field's runs upwards, hence the flips by {1, -1} between them.
 */
#include <algorithm>
#include <string>

#include "Platform/Base/Text.h"
#include "Platform/Graphics/Canvas.h"
#include "Platform/Widgets/TextField.h"

namespace Tamberlis {
namespace {

constexpr float CaretWidth = 3;

// One mark for each UTF-16 unit keeps the length, so caret positions hold for the masked text as
// well.
std::u16string Masked(std::u16string_view text) {
    return std::u16string(text.size(), u'●');
}

} // namespace

std::string TextField::ShownText() const {
    if (text.empty()) return placeholder;
    return secret ? Text::FromUtf16(Masked(Text::ToUtf16(text))) : text;
}

void TextField::DrawOver(Canvas& canvas) {
    // Comes first, since the places of selection, text and caret all depend on the scroll.
    ScrollToCaret();
    Canvas inner = canvas;
    // The extra width keeps a caret at the very edge from being cut off.
    inner.ClipTo(Grown(Room(), CaretWidth));
    if (anchor != caret) DrawSelection(inner);
    inner.DrawText(Block(), TextCorner(), text.empty() && composition.empty() ? Palette::Muted : textColor);
    if (caretLit) inner.DrawBox({Palette::Teal}, LocalCaretRect());
}

Rect TextField::CaretRect() {
    return GetTransform().LocalToWorld().Flat().Around(LocalCaretRect());
}

Rect TextField::Room() const {
    return padding.Inside(GetTransform().GetRect());
}

const Ref<TextBlock>& TextField::Block() {
    // The block is kept until Refresh drops it or the room's width changes.
    if (block && blockWidth == Room().width) return block;
    blockWidth = Room().width;
    TextRequest request{.Text = Text::ToUtf16(text), .FontSize = fontSize, .Align = align.x};
    if (!composition.empty()) {
        request.Text.insert(caret, Text::ToUtf16(composition));
        request.Spans.push_back({caret, Text::Length(composition), textColor, true});
    }
    if (secret) request.Text = Masked(request.Text);
    const bool empty = request.Text.empty();
    if (empty) request.Text = Text::ToUtf16(placeholder);
    // A single line of typed text gets no width, so it can run on and be scrolled; a placeholder
    // has to fit the room.
    if (multiline || empty) request.Width = std::max(blockWidth, 1.0f);
    if (!multiline && empty) request.MaxLines = 1;
    return block = TextBlock::Shape(request);
}

Vector2 TextField::TextCorner() {
    const Rect room = Room();
    const Vector2 size = Block()->Size();
    // A text that overflows starts at the top left, and is scrolled from there.
    const Rect area =
        Aligned(size, room, {size.x > room.width ? 0 : align.x, multiline && size.y > room.height ? 1 : align.y});
    return {area.x - scroll.x, area.Max().y + scroll.y};
}

Rect TextField::LocalCaretRect() {
    // The caret stands behind the composition, which the block contains but the text does not.
    const Vector2 top = TextCorner() + Block()->CaretAt(caret + Text::Length(composition)) * Vector2{1, -1};
    const float height = TextBlock::LineHeight(fontSize);
    return {top.x - CaretWidth / 2, top.y - height, CaretWidth, height};
}

int TextField::PositionAt(Vector2 point) {
    const Vector2 local = GetTransform().InverseTransformPoint(Vector3::From(point)).XY();
    return Block()->PositionAt((local - TextCorner()) * Vector2{1, -1});
}

void TextField::ScrollToCaret() {
    if (!IsFocused()) {
        scroll = {};
        return;
    }
    const Vector2 near = Block()->CaretAt(caret + Text::Length(composition));
    const Vector2 far = near + Vector2{0, TextBlock::LineHeight(fontSize)};
    const Axis axis = multiline ? Axis::Vertical : Axis::Horizontal;
    const float room = Along(axis, Room().Size());
    // Scrolls just far enough to show the caret. In a room of 200, a caret at 320 moves the scroll
    // from 0 to 120; going back to 100 then moves it to 100.
    const float wanted = std::min(std::max(Along(axis, scroll), Along(axis, far) - room), Along(axis, near));
    // Stops at the end of the text, and at 0 when the text is shorter than the room.
    Along(axis, scroll) = std::max(0.0f, std::min(wanted, Along(axis, Block()->Size()) - room));
}

void TextField::DrawSelection(Canvas& canvas) {
    const Vector2 first = Block()->CaretAt(Selection().first);
    const Vector2 last = Block()->CaretAt(Selection().second);
    const Vector2 corner = TextCorner();
    const float height = TextBlock::LineHeight(fontSize);
    // Draws one box for each line. The half line of tolerance absorbs rounding in the summed
    // heights: with lines of 40 from 0 to 80, the tops are 0, 40 and 80.
    for (float top = first.y; top < last.y + height / 2; top += height) {
        const float left = top == first.y ? first.x : 0;
        const float right = top > last.y - height / 2 ? last.x : Block()->Size().x;
        canvas.DrawBox({Palette::Mint}, {corner.x + left, corner.y - top - height, right - left, height});
    }
}

} // namespace Tamberlis
