/*
 * Keeps a picture of the canvas in step with the scene. Update takes the changed rectangles from
 * the frame, turns them into pixels and hands each to Repaint, which searches down from the
 * topmost item for one that hides all below it and paints upwards from there. Paint then chooses
 * for each item between a plain fill, a fresh drawing, a straight copy of a cached picture and a
 * turned one. Canvas units have y up and pixels have y down, so placement goes through ToPixels or
 * PlacementOf, which flip it.
 */
#include "Platform/Desktop/Surface.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "Platform/Desktop/QtApplication.h"
#include "Platform/Desktop/Shapes.h"
#include "Platform/Graphics/Palette.h"
#include "Platform/Scene/Scene.h"

namespace Tamberlis::Desktop {
namespace {

/// A box or text with more pixels than this is drawn afresh, since its picture would crowd the cache.
constexpr qreal LargestCachedShape = 250'000;
constexpr qreal LargestPicture = 8'000'000;
/// Qt shares a turned picture of 96 rows or more among threads, and waking those costs more than the drawing.
constexpr int BandRows = 90;

bool IsUpright(const DrawItem& item) {
    const Affine& map = item.ToCanvas;
    return (map.X - Vector2{1, 0}).Length() < 1e-4f && (map.Y - Vector2{0, 1}).Length() < 1e-4f;
}

bool IsPlain(const BoxShape* box) {
    return box && box->Radius <= 0 && box->Outline <= 0 && box->Shadow <= 0;
}

// Rounds each edge by itself, so that boxes which share an edge meet without gap or overlap. The
// corners of a QRect are inclusive, hence the - 1: edges at 0.4 and 2.6 give columns 0 to 2.
QRect RoundEdges(QRectF rect) {
    return {QPoint(qRound(rect.left()), qRound(rect.top())),
            QPoint(qRound(rect.right()) - 1, qRound(rect.bottom()) - 1)};
}

QSize PictureSize(Rect cover, qreal scale) {
    // Lowers the scale until the picture has about LargestPicture pixels at most: a cover of 4000
    // by 4000 at scale 1 gets 0.707 and becomes 2828 by 2828. The floor of 1 by 1 keeps a sliver
    // from rounding to an empty picture.
    scale = std::min(scale, std::sqrt(LargestPicture / (qreal(cover.width) * cover.height)));
    return QSize(qRound(cover.width * scale), qRound(cover.height * scale)).expandedTo({1, 1});
}

/// How finely a scaled item is rasterised. The steps are coarse, so that a tween of its scale needs few pictures.
float DetailFor(const Affine& map) {
    const float stretch = std::max(map.X.Length(), map.Y.Length());
    // A stretch of 1.3 gives ceil(2.6) / 2 = 1.5.
    return stretch > 1.2f ? std::min(std::ceil(stretch * 2) / 2, 4.0f) : stretch > 0.55f ? 1 : 0.5f;
}

} // namespace

Surface::Surface(float scale) : scale(scale), picture(PictureSize(Scene::CanvasRect, scale), QImage::Format_RGB32) {
    StartQt();
}

QRegion Surface::Update() {
    List<Rect> damage = frame.Update();
    // A new picture holds no defined pixels, so the first pass paints the whole canvas whatever
    // the frame reports.
    if (!std::exchange(painted, true)) damage = {Scene::CanvasRect};
    QRegion repainted;
    if (damage.empty()) return repainted;
    QPainter painter(&picture);
    for (const Rect rect : damage) {
        // Snapping and smoothing reach up to two pixels beyond an item.
        const QRect pixels = ToPixels(rect).toAlignedRect().adjusted(-2, -2, 2, 2) & picture.rect();
        Repaint(painter, pixels);
        repainted += pixels;
    }
    return repainted;
}

void Surface::Repaint(QPainter& painter, QRect damage) {
    const DrawList& items = frame.Items();
    auto first = items.end();
    bool covered = false;
    while (first != items.begin() && !covered) covered = Hides(*--first, damage);
    if (!covered) painter.fillRect(damage, ToQt(Palette::Cream));

    for (const DrawItem& item : std::span(first, items.end())) {
        if (!ToPixels(item.Extent()).adjusted(-2, -2, 2, 2).intersects(damage)) continue;
        // Paint changes the clip, opacity and transform, which must not carry over to the next
        // item.
        painter.save();
        Paint(painter, item, damage & RoundEdges(ToPixels(item.Clip)));
        painter.restore();
    }
}

void Surface::Paint(QPainter& painter, const DrawItem& item, QRect clip) {
    painter.setClipRect(clip);
    const auto* box = std::get_if<BoxShape>(&item.Shape);
    const auto* sprite = std::get_if<SpriteShape>(&item.Shape);
    if (IsPlain(box) && IsUpright(item)) {
        // The painter's opacity is not set yet, so the tint's alpha goes into the colour: 0.5 of
        // 0.5 gives 0.25.
        const Color fill = box->Fill.WithAlpha(box->Fill.a * item.Tint.a);
        return painter.fillRect(RoundEdges(ToPixels(item.Extent())), Shaded(fill, item));
    }

    painter.setOpacity(item.Tint.a);
    const bool large = item.Area.width * item.Area.height * scale * scale > LargestCachedShape;
    if ((!sprite && large) || (box && !IsUpright(item))) {
        painter.setTransform(PlacementOf(item, item.Area));
        PaintShape(painter, item);
    } else if (IsUpright(item) && !(sprite && sprite->Smooth)) {
        // Snapped and PictureSize round alike, so the picture is copied pixel for pixel unless
        // LargestPicture made it smaller.
        const QRect place = Snapped(item);
        painter.drawImage(place, cache.Get(item, PictureSize(item.Cover(), scale)));
    } else {
        PaintTurned(painter, item, clip);
    }
}

void Surface::PaintTurned(QPainter& painter, const DrawItem& item, QRect clip) {
    const Rect cover = item.Cover();
    const QImage image = cache.Get(item, PictureSize(cover, scale * DetailFor(item.ToCanvas)));
    const QRect reach = clip & ToPixels(item.Extent()).toAlignedRect().adjusted(-2, -2, 2, 2);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    for (int top = reach.top(); top <= reach.bottom(); top += BandRows) {
        // A clip is read in the painter's current coordinates, so the last band's transform must
        // go before the clip is set. A reach of 200 rows is drawn in bands of 90, 90 and 20.
        painter.resetTransform();
        painter.setClipRect(reach & QRect(reach.left(), top, reach.width(), BandRows));
        painter.setTransform(PlacementOf(item, cover));
        painter.drawImage(QRectF(0, 0, cover.width, cover.height), image);
    }
}

bool Surface::Hides(const DrawItem& item, QRect pixels) {
    if (item.Tint.a < 1 || !IsUpright(item) || !RoundEdges(ToPixels(item.Extent())).contains(pixels)) return false;
    if (const auto* box = std::get_if<BoxShape>(&item.Shape)) {
        // Round corners, the outline and two pixels of smoothing may let the background through,
        // so only the inside counts: radius 10 and outline 2 at scale 2 trim 13 units from each
        // side.
        const Rect solid = IsPlain(box) ? item.Area : Grown(item.Area, -box->Radius - box->Outline - 2 / scale);
        return box->Fill.a >= 1 && !solid.IsEmpty() &&
               RoundEdges(ToPixels(item.ToCanvas.Around(solid))).contains(pixels);
    }
    const auto* sprite = std::get_if<SpriteShape>(&item.Shape);
    return sprite && !sprite->Smooth && Snapped(item).contains(pixels) &&
           !cache.Get(item, PictureSize(item.Area, scale)).hasAlphaChannel();
}

QRectF Surface::ToPixels(Rect rect) const {
    return {rect.x * scale, (Scene::CanvasRect.height - rect.Max().y) * scale, rect.width * scale, rect.height * scale};
}

QRect Surface::Snapped(const DrawItem& item) const {
    // The size is rounded by itself, so that a moving item keeps its picture.
    const Rect cover = item.Cover();
    const QSize size(std::max(1, qRound(cover.width * qreal(scale))), std::max(1, qRound(cover.height * qreal(scale))));
    return {ToPixels(item.ToCanvas.Around(cover)).topLeft().toPoint(), size};
}

QTransform Surface::PlacementOf(const DrawItem& item, Rect rect) const {
    const Affine toPixels{{scale, 0}, {0, -scale}, {0, Scene::CanvasRect.height * scale}};
    // Read from the right: y is flipped and moved to the rectangle's top left, the item's map
    // takes that to the canvas, and toPixels scales it and flips y again.
    const Affine map = toPixels * item.ToCanvas * Affine{{1, 0}, {0, -1}, {rect.x, rect.Max().y}};
    return {map.X.x, map.X.y, map.Y.x, map.Y.y, map.Origin.x, map.Origin.y};
}

} // namespace Tamberlis::Desktop
