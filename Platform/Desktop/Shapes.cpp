/*
 * Turns draw items into pictures, and checks image files before making textures of them. Rasterise
 * sends sprites through decoding, slicing and rounding and colours the result pixel by pixel,
 * while boxes and text go through PaintShape with their colours already shaded. The tint's opacity
 * is left out on both routes. Pictures are kept in 32-bit formats, which the loops over pixels
 * depend on.
 */
#include "Platform/Desktop/Shapes.h"

#include <QBuffer>
#include <QImageReader>
#include <QPainterPath>
#include <QSvgRenderer>

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "Platform/Base/Bytes.h"
#include "Platform/Desktop/QtApplication.h"
#include "Platform/Desktop/QtTextBlock.h"

namespace Tamberlis {

namespace Desktop {
namespace {

constexpr float ShadowOpacity = 0.16f;

void Shade(QImage& image, const DrawItem& item) {
    const Color tint = item.Tint;
    // White without grey would change nothing, so the pass over the pixels is saved.
    if (tint.WithAlpha(1) == Color::White() && !item.Grey) return;
    const auto scaled = [](int level, float factor) { return int(level * Clamp01(factor)); };
    // Rows of 32-bit pixels have no padding, so the image can be walked as one span. Factors are
    // held to at most 1, which keeps premultiplied colours from exceeding their alpha.
    for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(image.bits()), image.sizeInBytes() / sizeof(QRgb))) {
        pixel = qRgba(scaled(qRed(pixel), tint.r), scaled(qGreen(pixel), tint.g), scaled(qBlue(pixel), tint.b),
                      qAlpha(pixel));
        if (item.Grey) pixel = qRgba(qGray(pixel), qGray(pixel), qGray(pixel), qAlpha(pixel));
    }
}

// A new QImage holds arbitrary memory until it is filled.
QImage Blank(QSize pixels) {
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

QPainterPath Rounded(QRectF rect, qreal radius) {
    // A 40 by 20 box with radius 16 gets 10, which makes its ends round. A negative radius,
    // possible once half an outline is subtracted, becomes 0.
    radius = std::max(0.0, std::min({radius, rect.width() / 2, rect.height() / 2}));
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void PaintBox(QPainter& painter, const BoxShape& box, const DrawItem& item) {
    const QRectF rect(0, 0, item.Area.width, item.Area.height);
    if (box.Shadow > 0) {
        // Only its lower end shows.
        const qreal hidden = std::max(0.0, rect.height() - 2 * box.Radius - box.Shadow);
        // With height 100, radius 10 and shadow 4, 76 is hidden and the shadow runs from 80 to
        // 104. The box painted next covers all but its edge.
        painter.fillPath(Rounded(rect.adjusted(0, hidden + box.Shadow, 0, box.Shadow), box.Radius),
                         Shaded(box.OutlineColor.WithAlpha(ShadowOpacity), item));
    }
    // A pen paints half its width to each side of the path. An outline of 4 therefore moves the
    // path in by 2 and takes 2 off the radius, and its outer edge meets the box's own.
    const qreal half = box.Outline / 2;
    const QPainterPath path = Rounded(rect.adjusted(half, half, -half, -half), box.Radius - half);
    painter.fillPath(path, Shaded(box.Fill, item));
    if (box.Outline > 0) painter.strokePath(path, QPen(Shaded(box.OutlineColor, item), box.Outline));
}

/// The emoji font holds bitmaps of one size, and scaling them here is smoother than letting the font do it.
QImage EmojiImage(const std::string& emoji) {
    QImage image = Blank({136, 136});
    QFont font("Noto Color Emoji");
    font.setPixelSize(109);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::fromStdString(emoji));
    return image;
}

QImage SpriteImage(const Sprite& sprite, QSize pixels) {
    // This borrows the sprite's bytes without copying, so it must not outlive them.
    const QByteArray source = QByteArray::fromRawData(sprite.Source().data(), sprite.Source().size());
    if (sprite.GetFormat() != Sprite::Format::Svg) {
        const QImage whole =
            sprite.GetFormat() == Sprite::Format::Emoji ? EmojiImage(sprite.Source()) : QImage::fromData(source);
        // The one pixel format is needed by the later passes, which read the image as 32-bit
        // pixels.
        return whole.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            .convertedTo(QImage::Format_ARGB32_Premultiplied);
    }
    QImage image = Blank(pixels);
    QPainter painter(&image);
    // Vector pictures are drawn straight at the wanted size, so they stay sharp where a bitmap has
    // to be scaled.
    QSvgRenderer(source).render(&painter, image.rect());
    return image;
}

// Cuts the picture into three by three cells. Corners keep their size, edges stretch along one
// direction and the middle along both. The picture is first rendered at the target's scale, so
// that the corners can be copied without scaling.
QImage SlicedImage(const SpriteShape& sprite, QSize pixels, float scale) {
    const Vector2 size = sprite.Picture->Size() * scale;
    const QImage whole = SpriteImage(*sprite.Picture, QSize(qRound(size.x), qRound(size.y)).expandedTo({1, 1}));
    // The four borders of the three cells along one side. Insets of 10 and 6 at scale 2 on a
    // length of 100 give 0, 20, 88 and 100.
    const auto cuts = [scale](float before, float after, int length) {
        return std::array{0, qRound(before * scale), length - qRound(after * scale), length};
    };
    const auto cell = [&](QSize of, int column, int row) {
        const auto x = cuts(sprite.Slice.Left, sprite.Slice.Right, of.width());
        const auto y = cuts(sprite.Slice.Top, sprite.Slice.Bottom, of.height());
        return QRect(x[column], y[row], x[column + 1] - x[column], y[row + 1] - y[row]);
    };
    QImage image = Blank(pixels);
    QPainter painter(&image);
    // Cells go row by row: index 5 is column 2 of row 1.
    for (int index = 0; index < 9; ++index) {
        const QRect from = cell(whole.size(), index % 3, index / 3);
        // An inset of 0 leaves its cells empty, with nothing to draw.
        if (!from.isEmpty()) painter.drawImage(cell(pixels, index % 3, index / 3), whole, from);
    }
    return image;
}

QImage RasteriseSprite(const SpriteShape& sprite, QSize pixels, float scale) {
    const QImage image =
        sprite.Slice == Insets{} ? SpriteImage(*sprite.Picture, pixels) : SlicedImage(sprite, pixels, scale);
    if (sprite.Radius <= 0) return image;
    QImage rounded = Blank(pixels);
    QPainter painter(&rounded);
    painter.setRenderHint(QPainter::Antialiasing);
    // The image serves as the brush, which gives the corners smooth edges. Both pictures have the
    // same size, so its pixels stay in place.
    painter.fillPath(Rounded(rounded.rect(), sprite.Radius * scale), image);
    return rounded;
}

QImage RasteriseDrawn(const DrawItem& item, QSize pixels) {
    const Rect cover = item.Cover();
    QImage image = Blank(pixels);
    QPainter painter(&image);
    // The picture spans the item's cover, which can reach beyond its area. After scaling, the
    // shift is in canvas units. Canvas heights grow upwards, so the tops are compared: a cover top
    // of 110 and an area top of 106 move the shape down by 4.
    painter.scale(pixels.width() / cover.width, pixels.height() / cover.height);
    painter.translate(item.Area.x - cover.x, cover.Max().y - item.Area.Max().y);
    PaintShape(painter, item);
    return image;
}

bool IsOpaque(const QImage& image) {
    const std::span pixels(reinterpret_cast<const QRgb*>(image.constBits()), image.sizeInBytes() / sizeof(QRgb));
    return std::ranges::all_of(pixels, [](QRgb pixel) { return qAlpha(pixel) == 255; });
}

} // namespace

QColor ToQt(Color color) {
    return QColor::fromRgbF(Clamp01(color.r), Clamp01(color.g), Clamp01(color.b), Clamp01(color.a));
}

QColor Shaded(Color color, const DrawItem& item) {
    color = color * item.Tint.WithAlpha(1);
    // Grey is worked out after the tint, as in Shade. The whole sum is evaluated before any
    // channel changes. Pure red becomes 0.3 in all three.
    if (item.Grey) color.r = color.g = color.b = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    return ToQt(color);
}

// Takes boxes and text only; for a sprite std::get would throw. The painter's origin must be the
// top left corner of the item's area.
void PaintShape(QPainter& painter, const DrawItem& item) {
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (const auto* box = std::get_if<BoxShape>(&item.Shape)) return PaintBox(painter, *box, item);
    const auto& text = std::get<TextShape>(item.Shape);
    painter.setPen(Shaded(text.Ink, item));
    // The cast relies on TextBlock::Shape, which makes its blocks of this type.
    static_cast<const QtTextBlock&>(*text.Block).Paint(painter);
}

QImage Rasterise(const DrawItem& item, QSize pixels) {
    const auto* sprite = std::get_if<SpriteShape>(&item.Shape);
    if (!sprite) return RasteriseDrawn(item, pixels);
    // The scale comes from the width alone: 300 pixels for 150 units give 2.
    QImage image = RasteriseSprite(*sprite, pixels, pixels.width() / item.Area.width);
    Shade(image, item);
    // Without transparency Qt can copy the picture where it would otherwise blend. Only the label
    // changes, which is valid because at full alpha premultiplied and plain colours are the same.
    if (IsOpaque(image)) image.reinterpretAsFormat(QImage::Format_RGB32);
    return image;
}

} // namespace Desktop

Ref<Texture> Texture::FromFile(std::span<const std::uint8_t> bytes) {
    constexpr int LongestSide = 4096;
    Desktop::StartQt();
    QBuffer file;
    file.setData(reinterpret_cast<const char*>(bytes.data()), static_cast<int>(bytes.size()));
    QImageReader reader(&file);
    // Size and format come from the file's header, so a picture that is too large is refused
    // before memory is spent on decoding it.
    const QSize size = reader.size();
    const bool known = reader.format() == "png" || reader.format() == "jpeg";
    // The picture is decoded here only to prove that it can be. The result is dropped, and the
    // texture is made from the encoded bytes.
    if (!known || std::max(size.width(), size.height()) > LongestSide || reader.read().isNull()) return nullptr;
    return New<Texture>(AsText(bytes), Vector2{float(size.width()), float(size.height())});
}

} // namespace Tamberlis
