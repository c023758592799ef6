#include "Platform/Desktop/SvgBounds.h"

#include <QSvgRenderer>

namespace Tamberlis::Desktop {

Rect SvgBounds(const std::string& markup) {
    // Round caps and smoothing reach a little beyond what Qt measures.
    constexpr int Margin = 2;
    const QSvgRenderer svg(QByteArray::fromStdString(R"(<svg viewBox="0 0 1 1"><g id="all">)" + markup + "</g></svg>"));
    const QRectF exact = svg.boundsOnElement("all");
    if (exact.isEmpty()) return {};
    const QRect bounds = exact.toAlignedRect().adjusted(-Margin, -Margin, Margin, Margin);
    return {float(bounds.x()), float(bounds.y()), float(bounds.width()), float(bounds.height())};
}

} // namespace Tamberlis::Desktop
