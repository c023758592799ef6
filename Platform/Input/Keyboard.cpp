/*
 * Passes keys, typed text and compositions to the focused component if it is an ITextInput, and
 * drops them otherwise. The focus and the clipboard live together in one KeyboardState, held by
 * RunState.
 */
#include "Platform/Input/Keyboard.h"

#include <utility>

#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {
namespace {

class OwnClipboard : public IClipboard {
public:
    std::string Read() override { return held; }
    void Write(const std::string& text) override { held = text; }

private:
    std::string held;
};

struct KeyboardState {
    Handle<Component> Focus;
    std::unique_ptr<IClipboard> Clipboard = std::make_unique<OwnClipboard>();
};

} // namespace

void Keyboard::Press(Key key, bool shift) {
    if (ITextInput* input = Input()) Console::Guard([&] { input->OnKey(key, shift); });
}

void Keyboard::Commit(std::string_view text) {
    if (ITextInput* input = Input()) Console::Guard([&] { input->OnText(text); });
}

void Keyboard::Compose(std::string_view text) {
    if (ITextInput* input = Input()) Console::Guard([&] { input->OnComposition(text); });
}

void Keyboard::SetFocus(Handle<Component> component) {
    if (component == Focus()) return;
    // The old input must be looked up before the focus changes. It is told afterwards, so
    // OnFocusLost already sees the new focus.
    ITextInput* before = Input();
    RunState<KeyboardState>().Focus = std::move(component);
    if (before) Console::Guard([before] { before->OnFocusLost(); });
}

Handle<Component> Keyboard::Focus() {
    return RunState<KeyboardState>().Focus;
}

IClipboard& Keyboard::Clipboard() {
    return *RunState<KeyboardState>().Clipboard;
}

// The clipboard must not be null, since Clipboard() dereferences it. References taken from
// Clipboard() earlier dangle after this.
void Keyboard::UseClipboard(std::unique_ptr<IClipboard> clipboard) {
    RunState<KeyboardState>().Clipboard = std::move(clipboard);
}

} // namespace Tamberlis
