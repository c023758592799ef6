#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Platform/Graphics/Palette.h"
#include "Platform/Graphics/TextBlock.h"
#include "Platform/Input/Keyboard.h"
#include "Platform/Widgets/Control.h"

namespace Tamberlis {

/// What can be typed into a field.
enum class TextContent { Any, Digits, Integer, Decimal };

/// Text that the user edits. A click begins the editing; Enter, or a press elsewhere, ends it.
class TextField : public Control, public IPointerClickHandler, public IDragHandler, public ITextInput {
public:
    TextField() { pressLook = false; }

    /// The editing begins.
    Listeners<> Selected;
    /// Also follows a differing write by code.
    Listeners<std::string> ValueChanged;
    Listeners<std::string> EditEnded;

    const std::string& Text() const { return text; }
    /// The limits on what can be typed do not bind code.
    void SetText(std::string value);
    /// What it shows: the text, masked if it is secret, or else the placeholder.
    std::string ShownText() const;
    bool IsFocused() const { return Keyboard::Focus().Get() == this; }
    void BeginEditing();

    void Describe(Fields& fields) override;
    void DrawOver(Canvas& canvas) override;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    bool WantsDrag(Axis) const override { return IsFocused(); }

    void OnKey(Key key, bool shift) override;
    void OnText(std::string_view typed) override;
    void OnComposition(std::string_view composed) override;
    void OnFocusLost() override;
    Rect CaretRect() override;
    bool WantsComposition() const override { return !secret && content == TextContent::Any; }

protected:
    void OnAwake() override { Refresh(); }
    void OnDisable() override;

private:
    // Editing, in TextField.cpp.
    std::pair<int, int> Selection() const { return std::minmax(anchor, caret); }
    void MoveCaret(int position, bool selecting);
    int CaretAfter(Key key);
    void ReplaceSelection(std::string_view typed);
    bool Accepts(std::string_view candidate) const;
    void CopySelection() const;
    void Refresh();
    void Blink(int round);

    // Showing, in TextFieldDrawing.cpp.
    Rect Room() const;
    const Ref<TextBlock>& Block();
    Vector2 TextCorner();
    Rect LocalCaretRect();
    int PositionAt(Vector2 point);
    void ScrollToCaret();
    void DrawSelection(Canvas& canvas);

    std::string text;
    std::string placeholder;
    /// Active while the field is empty: for a placeholder that is bound.
    Handle<SceneObject> placeholderNode;
    TextContent content = TextContent::Any;
    int maxLength = 0;
    bool secret = false;
    bool multiline = false;
    /// The editing begins with all of the text selected, so that typing replaces it.
    bool selectOnFocus = false;
    float fontSize = 28;
    Color textColor = Palette::Ink;
    Alignment align{{0, 0.5f}};
    Insets padding;

    int caret = 0;
    int anchor = 0;
    std::string composition;
    bool caretLit = false;
    int blinkRound = 0;
    Vector2 scroll;
    Ref<TextBlock> block;
    float blockWidth = 0;
};

} // namespace Tamberlis
