#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Platform/Scene/Component.h"

namespace Tamberlis {

enum class Key { Left, Right, Up, Down, Home, End, Backspace, Delete, Enter, Escape, SelectAll, Copy, Cut, Paste };

/// A component that takes typing.
class ITextInput {
public:
    virtual ~ITextInput() = default;

    virtual void OnKey(Key key, bool shift) = 0;
    virtual void OnText(std::string_view text) = 0;
    virtual void OnComposition(std::string_view text) = 0;
    virtual void OnFocusLost() = 0;
    /// On the canvas; the input method shows its candidates there.
    virtual Rect CaretRect() = 0;
    /// False for secrets and numbers, which are typed without an input method.
    virtual bool WantsComposition() const = 0;
};

class IClipboard {
public:
    virtual ~IClipboard() = default;
    virtual std::string Read() = 0;
    virtual void Write(const std::string& text) = 0;
};

/// Keys and the input method. The window, or a test, feeds it; what nobody has the focus for is dropped.
class Keyboard {
public:
    static void Press(Key key, bool shift = false);
    /// Typed or committed text. It replaces the selection and any composition.
    static void Commit(std::string_view text);
    /// The text that the input method is still working on.
    static void Compose(std::string_view text);

    /// Gives the focus to a component that is an ITextInput, or to none, which ends the editing.
    static void SetFocus(Handle<Component> component);
    static Handle<Component> Focus();
    static ITextInput* Input() { return dynamic_cast<ITextInput*>(Focus().Get()); }

    /// One of the app's own, until the window puts the system's in its place.
    static IClipboard& Clipboard();
    static void UseClipboard(std::unique_ptr<IClipboard> clipboard);
};

} // namespace Tamberlis
