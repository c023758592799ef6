#pragma once

#include "Platform/Base/Delegate.h"

namespace Tamberlis {

/// Tells the app when it goes to the background, gains the focus or quits. A listener is kept for the run; one that
/// is a method of a Tracked object falls silent with it.
class Lifecycle {
public:
    static void OnPause(Delegate<void(bool paused)> listener);
    static void OnFocus(Delegate<void(bool focused)> listener);
    static void OnQuit(Delegate<void()> listener);

    /// For the window. Listeners hear only of changes, and of quitting once; a run starts in front, with the focus.
    static void SetPaused(bool paused);
    static void SetFocused(bool focused);
    static void NotifyQuit();
};

} // namespace Tamberlis
