/*
 * Provides two bare measures: blending one picture over another of the canvas's size, and opening
 * a window that paints a single line of text.
 */
#include "Platform/Desktop/Yardsticks.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRasterWindow>

#include "Platform/Desktop/QtApplication.h"
#include "Platform/Scene/Scene.h"

namespace Tamberlis::Desktop::Yardsticks {
namespace {

const QSize ScreenSize(static_cast<int>(Scene::CanvasRect.width), static_cast<int>(Scene::CanvasRect.height));

QImage Filled(QColor color) {
    QImage image(ScreenSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

struct EmptyWindow : QRasterWindow {
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(QRect(QPoint(), size()), Qt::white);
        painter.setFont(QFont("LXGW WenKai", 24));
        painter.drawText(100, 100, "有猫陪着，把日子记清楚");
        Painted = true;
    }

    // Ends the wait in ShowEmptyWindow, so it is set after the text is drawn.
    bool Painted = false;
};

} // namespace

std::function<void()> FullScreenBlit() {
    // Both pictures are made once, when the function is created, so a call costs only the
    // blending. Calls share one screen, which darkens towards the veil's colour.
    return [screen = Filled(Qt::white), veil = Filled({90, 39, 39, 128})]() mutable {
        QPainter(&screen).drawImage(0, 0, veil);
    };
}

void ShowEmptyWindow() {
    StartQt(false);
    EmptyWindow window;
    window.resize(ScreenSize);
    window.show();
    while (!window.Painted) QGuiApplication::processEvents();
}

} // namespace Tamberlis::Desktop::Yardsticks
