#pragma once

#include <QTextLayout>

#include "Platform/Graphics/TextBlock.h"

namespace Tamberlis::Desktop {

class QtTextBlock : public TextBlock {
public:
    explicit QtTextBlock(const TextRequest& request);

    Vector2 Size() const override { return size; }
    Vector2 CaretAt(int position) const override;
    int PositionAt(Vector2 point) const override;
    int Step(int position, bool forward) const override;

    /// With its top left corner at the origin, and only the lines that the painter's clip lets through.
    void Paint(QPainter& painter) const;

private:
    void BreakLines(const QString& text, float width);
    QString Shortened(const TextRequest& request) const;
    void PlaceLines(const TextRequest& request);

    QTextLayout layout;
    Vector2 size;
    float lineStep;
};

} // namespace Tamberlis::Desktop
