#pragma once

#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Logic {

/// The app's start-up sequence, and what it does when it goes to the background, returns or quits.
class GameManager {
public:
    /// Loads the UI root, the tables and the texts, opens the loading screen and schedules the reminders.
    /// A step that fails is named on the console and ends the app.
    static Task<> StartUp();

    static void HandlePause();
    static void HandleFocus();
    static void HandleQuit();
};

/// Waits for a step of the start-up. If it fails, says so, quits the app and ends as cancelled.
Task<> StartUpStep(const char* subject, Task<> step);

} // namespace Tamberlis::inline Logic
