/*
 * Translates Qt's key and input method events into calls on the Keyboard. A key event leads to one
 * call at most: shortcuts are tried first, then the named keys, then plain text. Input method
 * events bypass that order and deliver finished text before the text still being composed.
 */
#include "Platform/Desktop/KeyInput.h"

#include <QClipboard>
#include <QGuiApplication>

#include <string>
#include <utility>

namespace Tamberlis::Desktop {
namespace {

// Matched through Qt's standard bindings, so the actual key combination is the platform's.
constexpr std::pair<QKeySequence::StandardKey, Key> Shortcuts[] = {{QKeySequence::SelectAll, Key::SelectAll},
                                                                   {QKeySequence::Copy, Key::Copy},
                                                                   {QKeySequence::Cut, Key::Cut},
                                                                   {QKeySequence::Paste, Key::Paste}};

constexpr std::pair<Qt::Key, Key> Keys[] = {
    {Qt::Key_Left, Key::Left},           {Qt::Key_Right, Key::Right},   {Qt::Key_Up, Key::Up},
    {Qt::Key_Down, Key::Down},           {Qt::Key_Home, Key::Home},     {Qt::Key_End, Key::End},
    {Qt::Key_Backspace, Key::Backspace}, {Qt::Key_Delete, Key::Delete}, {Qt::Key_Return, Key::Enter},
    {Qt::Key_Enter, Key::Enter},         {Qt::Key_Escape, Key::Escape}};

class QtClipboard : public IClipboard {
public:
    std::string Read() override { return QGuiApplication::clipboard()->text().toStdString(); }
    void Write(const std::string& text) override {
        QGuiApplication::clipboard()->setText(QString::fromStdString(text));
    }
};

} // namespace

// The order matters: a shortcut such as Ctrl+C must be caught before its letter is looked at, and
// Backspace before its control character.
void ForwardKey(const QKeyEvent& event) {
    for (const auto& [shortcut, key] : Shortcuts) {
        if (event.matches(shortcut)) return Keyboard::Press(key);
    }
    for (const auto& [code, key] : Keys) {
        if (event.key() == code) return Keyboard::Press(key, event.modifiers().testFlag(Qt::ShiftModifier));
    }
    // Keys such as Tab carry a control character as their text, which is not to be typed. Text
    // entered with Ctrl held is dropped as well.
    const bool printable = !event.text().isEmpty() && event.text().front().category() != QChar::Other_Control;
    if (printable && !event.modifiers().testFlag(Qt::ControlModifier)) Keyboard::Commit(event.text().toStdString());
}

void ForwardInputMethod(const QInputMethodEvent& event) {
    // One event can finish a piece of text and begin the next, so the commit goes first. The
    // composition is passed on even when empty, which is how it gets cleared.
    if (!event.commitString().isEmpty()) Keyboard::Commit(event.commitString().toStdString());
    Keyboard::Compose(event.preeditString().toStdString());
}

void AnswerInputMethod(QInputMethodQueryEvent& query, QRectF caret) {
    const ITextInput* input = Keyboard::Input();
    // Without a focused input the pointer is null and the input method is told that it is
    // disabled.
    query.setValue(Qt::ImEnabled, input && input->WantsComposition());
    query.setValue(Qt::ImCursorRectangle, caret);
    query.accept();
}

std::unique_ptr<IClipboard> SystemClipboard() {
    return std::make_unique<QtClipboard>();
}

} // namespace Tamberlis::Desktop
