#pragma once

#include <QInputMethodEvent>
#include <QKeyEvent>

#include <memory>

#include "Platform/Input/Keyboard.h"

namespace Tamberlis::Desktop {

// From Qt's keys, input method and clipboard to the Keyboard.

void ForwardKey(const QKeyEvent& event);
void ForwardInputMethod(const QInputMethodEvent& event);
/// `caret` is in the window's coordinates.
void AnswerInputMethod(QInputMethodQueryEvent& query, QRectF caret);
std::unique_ptr<IClipboard> SystemClipboard();

} // namespace Tamberlis::Desktop
