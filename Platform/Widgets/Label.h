#pragma once

#include <string>

#include "Platform/Graphics/TextBlock.h"
#include "Platform/Widgets/Graphic.h"

namespace Tamberlis {

/// What a label does with a text that is too long for it.
enum class Overflow {
    /// Wraps if it has the height for it, and ends in an ellipsis.
    Ellipsis,
    /// Wraps, shrinks a little if it must, then ends in an ellipsis.
    Wrap,
    /// Stays on one line and shrinks, to half its size at most, then ends in an ellipsis.
    Shrink
};

/// A text, which may hold colour tags. It never leaves its rectangle.
class Label : public Graphic {
public:
    Label();

    const std::string& Text() const { return text; }
    void SetText(std::string value);
    /// Without the tags.
    std::string PlainText() const;
    float FontSize() const { return fontSize; }
    /// Where the text is drawn, in the object's own space.
    Rect TextRect();

    void Describe(Fields& fields) override;
    float Measure(Axis axis) override;
    void DrawOver(Canvas& canvas) override;

private:
    TextRequest Request() const;
    const Ref<TextBlock>& Natural();
    const Ref<TextBlock>& Wrapped(float width);
    const Ref<TextBlock>& Fitted(Vector2 room);
    Ref<TextBlock> Squeeze(Vector2 room);
    void Forget();

    std::string text;
    float fontSize = 28;
    bool bold = false;
    bool rich = true;
    float lineSpacing = 1;
    Alignment align{{0.5f, 0.5f}};
    Insets padding;
    Overflow overflow = Overflow::Ellipsis;

    Ref<TextBlock> natural;
    Ref<TextBlock> wrapped;
    float wrappedWidth = 0;
    Ref<TextBlock> fitted;
    Vector2 fittedRoom;
};

} // namespace Tamberlis
