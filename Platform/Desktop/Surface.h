#pragma once

#include <QImage>
#include <QRegion>

#include "Platform/Desktop/RasterCache.h"
#include "Platform/Graphics/Frame.h"

namespace Tamberlis::Desktop {

/// The canvas as pixels, kept up to date by repainting only what changed.
class Surface {
public:
    explicit Surface(float scale);

    /// Pixels to a unit.
    float Scale() const { return scale; }
    const QImage& Picture() const { return picture; }
    /// Catches up with the scene and gives the pixels that it repainted.
    QRegion Update();

private:
    void Repaint(QPainter& painter, QRect damage);
    void Paint(QPainter& painter, const DrawItem& item, QRect clip);
    void PaintTurned(QPainter& painter, const DrawItem& item, QRect clip);
    /// Whether nothing behind the item shows within these pixels.
    bool Hides(const DrawItem& item, QRect pixels);

    QRectF ToPixels(Rect rect) const;
    /// Where an upright item's picture goes.
    QRect Snapped(const DrawItem& item) const;
    /// From units, y down from the top left of that rectangle of the item's space.
    QTransform PlacementOf(const DrawItem& item, Rect rect) const;

    float scale;
    QImage picture;
    Frame frame;
    RasterCache cache;
    bool painted = false;
};

} // namespace Tamberlis::Desktop
