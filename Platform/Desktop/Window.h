#pragma once

#include <memory>
#include <string>

namespace Tamberlis::Desktop {

/// The app's window. Make it before any text is set or picture decoded, which would choose to run without a display.
class Window {
public:
    /// Throws Failure when there is no display.
    explicit Window(const std::string& title);
    ~Window();

    /// Shows the scene and runs the frame loop, asleep while nothing is due, until the window is closed, Close is
    /// called or the process is asked to end. It tells Lifecycle of pause, focus and, before it returns, quitting.
    void Run();
    void Close();

private:
    class View;
    std::unique_ptr<View> view;
};

} // namespace Tamberlis::Desktop
