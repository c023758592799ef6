/*
 * Lays out text with QTextLayout and answers questions about carets from the same lines that it
 * paints. The constructor breaks the text into lines, breaks a shortened copy if there were too
 * many, and then places them. Size, caret positions and painting all depend on that finished
 * layout. Lines lie a fixed step apart, whatever fonts they use.
 */
#include "Platform/Desktop/QtTextBlock.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

#include "Platform/Desktop/QtApplication.h"
#include "Platform/Graphics/TextSettings.h"

namespace Tamberlis {

namespace Desktop {
namespace {

// Stands in for the width when none is given, so that only explicit line breaks end a line.
constexpr qreal Unlimited = 1e6;
/// How far the middle of a Chinese character lies above the baseline, in font sizes.
constexpr float MiddleHeight = 0.36f;

QFont FontFor(const TextRequest& request) {
    QStringList families;
    for (const auto& family : TextSettings::Current().FontFamilies) families << QString::fromStdString(family);
    QFont font(families);
    // Qt accepts only sizes above zero, so a font size of 0.3 becomes 1 pixel.
    font.setPixelSize(std::max(1, qRound(request.FontSize)));
    font.setBold(request.Bold);
    // Lines then break at the same places at any scale of the window.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Coloured fringes would not suit text that is also drawn into transparent pictures.
    font.setStyleStrategy(QFont::NoSubpixelAntialias);
    return font;
}

QList<QTextLayout::FormatRange> Formats(const TextRequest& request) {
    QList<QTextLayout::FormatRange> formats;
    for (const TextRequest::Span& span : request.Spans) {
        QTextCharFormat format;
        format.setForeground(QColor::fromRgbF(span.Tint.r, span.Tint.g, span.Tint.b, span.Tint.a));
        format.setFontUnderline(span.Underlined);
        formats.push_back({span.Start, span.Length, format});
    }
    return formats;
}

} // namespace

QtTextBlock::QtTextBlock(const TextRequest& request) : lineStep(LineHeight(request.FontSize) * request.LineSpacing) {
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.setFont(FontFor(request));
    layout.setCacheEnabled(true);
    if (!request.Spans.empty()) layout.setFormats(Formats(request));

    // The layout breaks at a line separator and not at a newline. One unit replaces one unit, so
    // spans and caret positions still fit the request's text.
    BreakLines(QString::fromStdU16String(request.Text).replace('\n', QChar::LineSeparator), request.Width);
    // A limit of 0 means none.
    if (request.MaxLines > 0 && layout.lineCount() > request.MaxLines) BreakLines(Shortened(request), request.Width);
    PlaceLines(request);
}

// Each line needs its width before the next is created, because the width decides where the next
// one begins.
void QtTextBlock::BreakLines(const QString& text, float width) {
    layout.setText(text);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
        line.setLineWidth(width > 0 ? width : Unlimited);
    layout.endLayout();
}

QString QtTextBlock::Shortened(const TextRequest& request) const {
    const QTextLine last = layout.lineAt(request.MaxLines - 1);
    const QString ellipsis(u'…');
    const qreal room =
        (request.Width > 0 ? request.Width : Unlimited) - QFontMetricsF(layout.font()).horizontalAdvance(ellipsis);
    // Moves back by whole cursor steps, so a surrogate pair is never split, until the ellipsis
    // fits. With a width of 200 and an ellipsis of 14, the text must end by 186. It stops at the
    // line's start at the latest.
    int end = layout.previousCursorPosition(last.textStart() + last.textLength());
    while (end > last.textStart() && last.cursorToX(end) > room) end = layout.previousCursorPosition(end);
    return layout.text().left(end) + ellipsis;
}

void QtTextBlock::PlaceLines(const TextRequest& request) {
    for (int index = 0; index < layout.lineCount(); ++index)
        size.x = std::max<float>(size.x, std::ceil(layout.lineAt(index).naturalTextWidth()));
    // The first line takes its full height and each further one adds a step: a height of 30 and a
    // step of 36 give 102 for three lines.
    size.y = LineHeight(request.FontSize) + lineStep * (layout.lineCount() - 1);
    // Every line has its baseline at the same height, whichever fonts it draws on.
    const float baseline = LineHeight(request.FontSize) / 2 + request.FontSize * MiddleHeight;
    for (int index = 0; index < layout.lineCount(); ++index) {
        QTextLine line = layout.lineAt(index);
        // Align shares out the spare width: with 40 to spare, 0.5 moves the line right by 20. A
        // line is placed by its top, so its own ascent is subtracted to bring the baseline to the
        // common height.
        line.setPosition(
            {(size.x - line.naturalTextWidth()) * request.Align, index * lineStep + baseline - line.ascent()});
    }
}

Vector2 QtTextBlock::CaretAt(int position) const {
    // Positions outside the text give the caret at its nearer end.
    position = std::clamp<int>(position, 0, layout.text().size());
    const QTextLine line = layout.lineForTextPosition(position);
    return line.isValid() ? Vector2{float(line.cursorToX(position)), line.lineNumber() * lineStep} : Vector2{};
}

int QtTextBlock::PositionAt(Vector2 point) const {
    return layout.lineAt(int(std::clamp<float>(point.y / lineStep, 0, layout.lineCount() - 1))).xToCursor(point.x);
}

int QtTextBlock::Step(int position, bool forward) const {
    return forward ? layout.nextCursorPosition(position) : layout.previousCursorPosition(position);
}

void QtTextBlock::Paint(QPainter& painter) const {
    // An empty rectangle tells the layout to draw every line.
    layout.draw(&painter, {}, {}, painter.hasClipping() ? painter.clipBoundingRect() : QRectF());
}

} // namespace Desktop

// Fonts need a running Qt application, so Qt is started before the block is built.
Ref<TextBlock> TextBlock::Shape(const TextRequest& request) {
    Desktop::StartQt();
    return New<Desktop::QtTextBlock>(request);
}

} // namespace Tamberlis
