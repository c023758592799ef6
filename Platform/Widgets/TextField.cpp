/*
 * Edits one string through a caret and an anchor, both counted in UTF-16 units; what lies between
 * them is the selection. Typing, pasting, cutting, deleting and a new line all end in
 * ReplaceSelection, which applies the limits, moves the caret and tells ValueChanged. MoveCaret
 * keeps the caret between characters, drops the shaped block through Refresh and restarts the
 * blinking. An unfinished composition stays apart from the string until OnText clears it and
 * inserts the typed text.
 */
#include "Platform/Widgets/TextField.h"

#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Tasks/FrameLoop.h"

namespace Tamberlis {
namespace {

constexpr double BlinkSeconds = 0.55;

/// The nearest place between two characters, on the side towards which the caret moves. A secret is shown with a
/// mark for each unit, so its steps can land within a character.
int BetweenCharacters(std::string_view text, int position, bool forward) {
    int at = 0;
    for (const std::string& character : Text::Characters(text)) {
        const int next = at + Text::Length(character);
        // For a character that covers units 3 to 5, position 4 becomes 5 when moving forward and 3
        // otherwise. Position 3 is already a boundary and stays.
        if (next > position) return forward && at < position ? next : at;
        at = next;
    }
    // A position at or past the end becomes the length of the text.
    return at;
}

} // namespace

void TextField::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    composition.clear();
    MoveCaret(Text::Length(text), false);
    ValueChanged.Invoke(text);
}

void TextField::BeginEditing() {
    // A click in a focused field stops here, which keeps the caret where OnPointerDown put it.
    if (IsFocused() || !IsUsable()) return;
    // The focus comes before MoveCaret, because Blink does nothing in a field without it.
    Keyboard::SetFocus(this);
    // With selectOnFocus the anchor stays at 0 and the whole text is selected; otherwise MoveCaret
    // brings the anchor to the caret.
    anchor = 0;
    MoveCaret(Text::Length(text), selectOnFocus);
    Selected.Invoke();
}

void TextField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Add("text", text).Add("placeholder", placeholder).Add("placeholderNode", placeholderNode);
    fields.Add("content", content, {"any", "digits", "integer", "decimal"}).Add("maxLength", maxLength);
    fields.Add("secret", secret).Add("multiline", multiline).Add("selectOnFocus", selectOnFocus);
    fields.Add("fontSize", fontSize).Add("textColor", textColor).Add("align", align).Add("textPadding", padding);
}

void TextField::OnPointerDown(PointerEvent& event) {
    if (IsFocused()) MoveCaret(PositionAt(event.Position), false);
}

void TextField::OnPointerClick(PointerEvent&) {
    BeginEditing();
}

void TextField::OnDrag(PointerEvent& event) {
    if (IsFocused()) MoveCaret(PositionAt(event.Position), true);
}

void TextField::OnKey(Key key, bool shift) {
    switch (key) {
        case Key::Enter: return multiline ? ReplaceSelection("\n") : Keyboard::SetFocus(nullptr);
        case Key::Escape: return Keyboard::SetFocus(nullptr);
        case Key::SelectAll: anchor = 0; return MoveCaret(Text::Length(text), true);
        case Key::Copy: return CopySelection();
        case Key::Cut: CopySelection(); return ReplaceSelection("");
        case Key::Paste: return OnText(Keyboard::Clipboard().Read());
        case Key::Backspace:
        case Key::Delete:
            // With nothing selected, the caret first steps over the neighbouring character while
            // the anchor stays, so that the removal below has a selection to work on.
            if (anchor == caret) MoveCaret(CaretAfter(key == Key::Delete ? Key::Right : Key::Left), true);
            return ReplaceSelection("");
        case Key::Left:
        case Key::Right:
            // Without shift, an arrow on a selection goes to that edge of it instead of taking a
            // step.
            if (anchor != caret && !shift)
                return MoveCaret(key == Key::Left ? Selection().first : Selection().second, false);
            [[fallthrough]];
        default: return MoveCaret(CaretAfter(key), shift);
    }
}

void TextField::OnText(std::string_view typed) {
    composition.clear();
    ReplaceSelection(typed);
}

void TextField::OnComposition(std::string_view composed) {
    // The selection gives way as soon as something is composed, so the composition can be shown at
    // a single place, the caret.
    if (!composed.empty() && anchor != caret) ReplaceSelection("");
    composition = composed;
    // The caret stays where it is; the call is for its refresh, which has the block shaped again
    // with the new composition.
    MoveCaret(caret, true);
}

void TextField::OnFocusLost() {
    composition.clear();
    MoveCaret(0, false);
    EditEnded.Invoke(text);
}

void TextField::OnDisable() {
    Control::OnDisable();
    if (IsFocused()) Keyboard::SetFocus(nullptr);
}

void TextField::MoveCaret(int position, bool selecting) {
    caret = BetweenCharacters(text, position, position > caret);
    if (!selecting) anchor = caret;
    Refresh();
    caretLit = false;
    // The new round outdates the timer that is still waiting, and the first call turns the caret
    // from dark to lit at once.
    Blink(++blinkRound);
}

int TextField::CaretAfter(Key key) {
    if (key == Key::Home) return 0;
    if (key == Key::End) return Text::Length(text);
    if (key == Key::Left || key == Key::Right) return Block()->Step(caret, key == Key::Right);
    const float lines = key == Key::Up ? -0.5f : 1.5f;
    return Block()->PositionAt(Block()->CaretAt(caret) + Vector2{0, lines * TextBlock::LineHeight(fontSize)});
}

void TextField::ReplaceSelection(std::string_view typed) {
    const auto [from, to] = Selection();
    std::string head = Text::Substring(text, 0, from);
    const std::string tail = Text::Substring(text, to);
    // Character by character, so that what fits of a paste is kept.
    for (const std::string& letter : Text::Characters(typed)) {
        // A maxLength of 0 sets no limit. With a limit of 5, pasting "xyz" into the middle of
        // "abcd" gives "abxcd".
        if (maxLength > 0 && Text::Length(head + letter + tail) > maxLength) break;
        const bool isControl = static_cast<unsigned char>(letter[0]) < ' ' && !(multiline && letter == "\n");
        // A refused character is left out and the loop goes on, so "1a2" pasted into an empty
        // digits field gives "12".
        if (!isControl && (content == TextContent::Any || Accepts(head + letter + tail))) head += letter;
    }
    const bool changed = std::exchange(text, head + tail) != head + tail;
    MoveCaret(Text::Length(head), false);
    // Listeners run last, when text, caret and anchor agree again.
    if (changed) ValueChanged.Invoke(text);
}

// Judges the whole text as it would become, so a minus passes at the front alone. Beginnings such
// as "-" or "." pass too, or a number could not be typed step by step.
bool TextField::Accepts(std::string_view candidate) const {
    if (content != TextContent::Digits && candidate.starts_with('-')) candidate.remove_prefix(1);
    const bool decimal = content == TextContent::Decimal;
    return candidate.find_first_not_of(decimal ? "0123456789." : "0123456789") == candidate.npos &&
           std::ranges::count(candidate, '.') <= 1;
}

void TextField::CopySelection() const {
    const auto [from, to] = Selection();
    // A secret is kept off the clipboard, and an empty selection leaves the clipboard's content
    // alone.
    if (!secret && from < to) Keyboard::Clipboard().Write(Text::Substring(text, from, to - from));
}

void TextField::Refresh() {
    block = nullptr;
    if (placeholderNode) placeholderNode->SetActive(text.empty() && composition.empty());
    Repaint();
}

void TextField::Blink(int round) {
    // Ends the chain of timers once the caret has moved again or the focus is gone; otherwise
    // several chains would toggle the caret together.
    if (round != blinkRound || !IsFocused()) return;
    Change(caretLit, !caretLit);
    FrameLoop::AddTimer(BlinkSeconds, TimeKind::Real, {}, [self = Handle(this), round] {
        // The handle is tested because the field may be gone when the timer fires.
        if (self) self->Blink(round);
    });
}

} // namespace Tamberlis
