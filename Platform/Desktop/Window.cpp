/*
 * Shows the scene in a Qt window and drives the frame loop from a single-shot timer. Each RunFrame
 * steps the app, presents the changed pixels, tells the input method about the focus and sets the
 * timer for the next due frame, or leaves it stopped when nothing is due. Input events are turned
 * into canvas units, passed on and followed by a request for a frame, which wakes the timer
 * through the wake handler. Drawing goes from the Surface, in device pixels, to the backing store,
 * in window coordinates. The same loop object ends Run, whether by closing, Quit or a signal.
 */
#include "Platform/Desktop/Window.h"

#include <sys/eventfd.h>
#include <QBackingStore>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPainter>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QWindow>
#include <csignal>

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "Platform/Desktop/KeyInput.h"
#include "Platform/Desktop/QtApplication.h"
#include "Platform/Desktop/Shapes.h"
#include "Platform/Desktop/Surface.h"
#include "Platform/Device/Lifecycle.h"
#include "Platform/Graphics/Palette.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/FrameLoop.h"

namespace Tamberlis::Desktop {
namespace {

constexpr float WheelUnitsPerDegree = 8;
// In seconds. The cap keeps the wait in milliseconds within the range of an int.
constexpr double LongestSleep = 3600;
const QSizeF CanvasSize(Scene::CanvasRect.width, Scene::CanvasRect.height);

/// Becomes readable when the process is asked to end.
int QuitSignals() {
    // Made once and kept open. Run calls this before it installs the signal handlers, so a handler
    // finds the descriptor ready and never has to create it.
    static const int descriptor = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    return descriptor;
}

void HandleQuitSignals(void (*handler)(int)) {
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, handler);
}

bool MayCallTheApp(const QEvent& event) {
    // OnMouse ignores a move while the pointer is up, so such a move needs no catching up.
    if (event.type() == QEvent::MouseMove) return Pointer::IsDown();
    return event.isInputEvent() || event.type() == QEvent::InputMethod || event.type() == QEvent::FocusIn;
}

} // namespace

class Window::View : public QWindow {
public:
    View() {
        const QSizeF room = QSizeF(screen()->availableSize()) * 0.9;
        resize(CanvasSize.scaled(room.boundedTo(CanvasSize), Qt::KeepAspectRatio).toSize());
        setMinimumSize((CanvasSize / 4).toSize());
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.callOnTimeout([this] { RunFrame(); });
    }

    void Run() {
        QSocketNotifier quitting(QuitSignals(), QSocketNotifier::Read);
        connect(&quitting, &QSocketNotifier::activated, &loop, &QEventLoop::quit);
        // A signal handler may do very little, so it only writes to the descriptor, and the
        // notifier ends the loop from within the loop.
        HandleQuitSignals([](int) { eventfd_write(QuitSignals(), 1); });
        // Queued, so that Schedule runs later from the event loop and not inside the call that
        // woke it. The handler holds this view, so it is cleared before Run returns.
        FrameLoop::SetWakeHandler(
            [this] { QMetaObject::invokeMethod(this, [this] { Schedule(); }, Qt::QueuedConnection); });
        show();
        sinceFrame.start();
        timer.start(0);
        loop.exec();
        timer.stop();
        Lifecycle::NotifyQuit();
        FrameLoop::SetWakeHandler(nullptr);
        HandleQuitSignals(SIG_DFL);
    }

    void Quit() { loop.quit(); }

protected:
    bool event(QEvent* event) override {
        if (loop.isRunning() && MayCallTheApp(*event)) CatchUp();
        if (!loop.isRunning() || !Handle(*event)) return QWindow::event(event);
        // A query changes nothing in the scene. FollowFocus can bring one about after a frame, so
        // asking for a frame here could keep the loop from ever sleeping.
        if (event->type() != QEvent::InputMethodQuery) FrameLoop::RequestFrame();
        return true;
    }

private:
    bool Handle(QEvent& event) {
        switch (event.type()) {
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::MouseMove: return OnMouse(static_cast<QMouseEvent&>(event));
            case QEvent::Wheel: OnWheel(static_cast<QWheelEvent&>(event)); break;
            case QEvent::KeyPress: ForwardKey(static_cast<QKeyEvent&>(event)); break;
            case QEvent::InputMethod: ForwardInputMethod(static_cast<QInputMethodEvent&>(event)); break;
            case QEvent::InputMethodQuery:
                AnswerInputMethod(static_cast<QInputMethodQueryEvent&>(event), CaretInWindow());
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut: OnFocus(event.type() == QEvent::FocusIn); break;
            case QEvent::Expose:
            case QEvent::Resize: OnExposed(); break;
            case QEvent::Close: Quit(); break;
            default: return false;
        }
        return true;
    }

    bool OnMouse(const QMouseEvent& event) {
        const Vector2 point = ToCanvas(event.position());
        const bool left = event.button() == Qt::LeftButton;
        if (left && event.type() == QEvent::MouseButtonPress) {
            // Text still being composed goes to the field that has the focus now, before the press
            // can move the focus.
            QGuiApplication::inputMethod()->commit();
            Pointer::Press(point);
            return true;
        }
        if (!Pointer::IsDown()) return false;
        Pointer::Move(point);
        // Another button let go during a press counts as a move only.
        if (left) Pointer::Release();
        return true;
    }

    void OnWheel(const QWheelEvent& event) {
        // Qt gives the angle in eighths of a degree: a delta of 120 is 15 degrees, which
        // WheelUnitsPerDegree makes 120 units.
        const QPointF degrees = QPointF(event.angleDelta()) / 8;
        Pointer::Wheel(ToCanvas(event.position()),
                       Vector2{float(degrees.x()), float(-degrees.y())} * WheelUnitsPerDegree);
    }

    void OnFocus(bool focused) {
        // The release may go to another window, which would leave the pointer down for good.
        if (!focused) Pointer::Cancel();
        Lifecycle::SetFocused(focused);
    }

    void OnExposed() {
        presentAll = true;
        everExposed |= isExposed();
        // A window that has not been exposed yet is still opening, so it does not count as paused.
        Lifecycle::SetPaused(everExposed && !isExposed());
    }

    double SecondsSinceFrame() const { return sinceFrame.nsecsElapsed() / 1e9; }

    void Step() {
        const double seconds = SecondsSinceFrame();
        sinceFrame.restart();
        // Stops CatchUp from starting a second step when events are handled inside this one, and
        // is undone even if the step throws.
        const QScopedValueRollback inFrame(stepping, true);
        FrameLoop::Step(seconds);
    }

    /// The frame clock stands still during a sleep, and a delay that a handler starts must not count from back then.
    void CatchUp() {
        if (stepping || SecondsSinceFrame() < 2 * FrameLoop::FrameSeconds) return;
        Step();
        // The step above was not presented, so a frame must follow to show it.
        FrameLoop::RequestFrame();
    }

    void RunFrame() {
        Step();
        if (isExposed()) Console::Guard([this] { Present(); });
        FollowFocus();
        Schedule();
    }

    void Schedule() {
        const auto due = FrameLoop::TimeToNextFrame();
        if (!due) return timer.stop();
        // The wait counts from the last frame, so the time already gone comes off: with frames of
        // 16.7 ms and 10 ms gone, the timer gets 7 ms. A frame that is late gives a negative wait,
        // which becomes 0.
        const double wait = std::clamp(*due, FrameLoop::FrameSeconds, LongestSleep) - SecondsSinceFrame();
        timer.start(std::max(0, qRound(wait * 1000)));
    }

    void Present() {
        const QRectF place = CanvasInWindow();
        const auto scale = float(place.width() * devicePixelRatio() / CanvasSize.width());
        // A Surface has a fixed scale. A resize or a screen of another density makes a new one,
        // whose first Update repaints everything.
        if (!surface || surface->Scale() != scale) surface.emplace(scale);
        QRegion region;
        for (const QRect& pixels : surface->Update()) {
            const QRectF part(QPointF(pixels.topLeft()) / devicePixelRatio(),
                              QSizeF(pixels.size()) / devicePixelRatio());
            region += part.translated(place.topLeft()).toAlignedRect();
        }
        // The exchange stands first so that the flag is cleared even when the size differs too.
        // The size must be compared before the store is resized below.
        const bool all = std::exchange(presentAll, false) || store.size() != size();
        if (store.size() != size()) store.resize(size());
        if (all) region = QRect(QPoint(), size());
        if (!region.isEmpty()) Flush(region, all);
    }

    void Flush(const QRegion& region, bool withBorders) {
        store.beginPaint(region);
        QPainter painter(store.paintDevice());
        painter.setClipRegion(region);
        // Borders change only when everything is presented, so smaller updates leave them as they
        // are.
        if (withBorders) painter.fillRect(region.boundingRect(), ToQt(Palette::Line));
        const QImage& picture = surface->Picture();
        painter.drawImage(QRectF(CanvasInWindow().topLeft(), QSizeF(picture.size()) / devicePixelRatio()), picture);
        // The painter must let go of the store's device before endPaint.
        painter.end();
        store.endPaint();
        store.flush(region);
    }

    /// Keeps the input method on the field that is being edited.
    void FollowFocus() {
        const Component* now = Keyboard::Focus().Get();
        const bool moved = std::exchange(focus, now) != now;
        if (moved) QGuiApplication::inputMethod()->reset();
        // The field may move or its caret may travel without a change of focus, so the rectangle
        // is sent after every frame while a field has the focus.
        if (moved || now) QGuiApplication::inputMethod()->update(moved ? Qt::ImQueryAll : Qt::ImCursorRectangle);
    }

    QRectF CanvasInWindow() const {
        // A window that is the canvas's shape but for rounding is filled, so that no hairline of border shows.
        const QSizeF filling = CanvasSize.scaled(size(), Qt::KeepAspectRatioByExpanding);
        // For a canvas twice as tall as wide, a window of 500 by 999 needs 500 by 1000 to be
        // filled. That is less than 2 over, so one row is cut off in place of borders at the
        // sides.
        const bool fills = filling.width() - width() < 2 && filling.height() - height() < 2;
        const QSizeF fitted = fills ? filling : CanvasSize.scaled(size(), Qt::KeepAspectRatio);
        return {QPointF(qRound((width() - fitted.width()) / 2), qRound((height() - fitted.height()) / 2)), fitted};
    }

    Vector2 ToCanvas(QPointF point) const {
        const QRectF place = CanvasInWindow();
        // Measured from the bottom left, since canvas y points up. With the canvas shown at half
        // size and its bottom left at (0, 1000), the point (100, 900) becomes (200, 200).
        const QPointF units = (point - place.bottomLeft()) * CanvasSize.width() / place.width();
        return {float(units.x()), float(-units.y())};
    }

    QRectF CaretInWindow() const {
        const Rect caret = Keyboard::Input() ? Keyboard::Input()->CaretRect() : Rect{};
        const qreal scale = CanvasInWindow().width() / CanvasSize.width();
        return {CanvasInWindow().bottomLeft() + QPointF(caret.x, -caret.Max().y) * scale,
                QSizeF(caret.width, caret.height) * scale};
    }

    QBackingStore store{this};
    std::optional<Surface> surface;
    QEventLoop loop;
    QTimer timer;
    QElapsedTimer sinceFrame;
    // Only compared, never followed, as the component may be gone by the next frame.
    const Component* focus = nullptr;
    bool stepping = false;
    bool presentAll = true;
    bool everExposed = false;
};

Window::Window(const std::string& title) {
    // Checked before Qt starts, because Qt ends the process when it finds no display. One variable
    // that is set is enough to go on.
    if (std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty)) {
        throw Failure("There is no display to open a window on.");
    }
    StartQt(true);
    view = std::make_unique<View>();
    view->setTitle(QString::fromStdString(title));
    Keyboard::UseClipboard(SystemClipboard());
}

// Defined here because the unique_ptr needs the whole of View to delete it.
Window::~Window() = default;

void Window::Run() {
    view->Run();
}

void Window::Close() {
    view->Quit();
}

} // namespace Tamberlis::Desktop
