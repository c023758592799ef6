#pragma once

#include <string_view>

#include "Platform/Base/Color.h"
#include "Platform/Base/Geometry.h"
#include "Platform/Base/List.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis {

/// A text and how to set it. Positions count UTF-16 units.
struct TextRequest {
    struct Span {
        int Start = 0;
        int Length = 0;
        Color Tint;
        bool Underlined = false;
    };

    std::u16string Text;
    /// The parts that have a colour of their own.
    List<Span> Spans;
    float FontSize = 28;
    bool Bold = false;
    float LineSpacing = 1;
    /// Where short lines stand among long ones, from 0 (left) to 1.
    float Align = 0;
    /// Lines wrap at this width; 0 for never.
    float Width = 0;
    /// What does not fit this many lines gives way to an ellipsis; 0 for no limit.
    int MaxLines = 0;
};

/// Text that has been set, and never changes. Its points are measured from its top left corner, y down.
class TextBlock {
public:
    /// The device layer defines this.
    static Ref<TextBlock> Shape(const TextRequest& request);
    static float LineHeight(float fontSize) { return fontSize * 1.25f; }
    virtual ~TextBlock() = default;

    virtual Vector2 Size() const = 0;
    /// The top of the caret before that position.
    virtual Vector2 CaretAt(int position) const = 0;
    virtual int PositionAt(Vector2 point) const = 0;
    /// The next place for the caret, one whole character forward or back.
    virtual int Step(int position, bool forward) const = 0;
};

/// Takes the tags <color=…> and </color> out of a text, as its spans. One left open holds to the end.
TextRequest ParseMarkup(std::string_view text);

} // namespace Tamberlis
