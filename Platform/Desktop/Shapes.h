#pragma once

#include <QImage>
#include <QPainter>

#include <string>

#include "Platform/Graphics/Canvas.h"

namespace Tamberlis::Desktop {

QColor ToQt(Color color);
/// The colour in the item's tint and greyness, but not its opacity.
QColor Shaded(Color color, const DrawItem& item);

/// Paints a box or text. The painter's units are the item's, y down from the top left of its area.
void PaintShape(QPainter& painter, const DrawItem& item);

/// The item's cover as a picture of that size, which has no alpha channel if it is opaque all over.
QImage Rasterise(const DrawItem& item, QSize pixels);

} // namespace Tamberlis::Desktop
