#include "Platform/Graphics/Canvas.h"

#include <utility>

namespace Tamberlis {

Rect DrawItem::Cover() const {
    if (const auto* box = std::get_if<BoxShape>(&Shape)) return Insets{.Bottom = -box->Shadow}.Inside(Area);
    // Glyphs may reach a little beyond their lines.
    return std::holds_alternative<TextShape>(Shape) ? Grown(Area, 4) : Area;
}

Rect DrawItem::Extent() const {
    return Intersection(Clip, ToCanvas.Around(Cover()));
}

void Canvas::DrawSprite(SpriteShape sprite, Rect area, Color tint) {
    if (sprite.Picture) Add(std::move(sprite), area, Tint * tint);
}

void Canvas::DrawText(Ref<TextBlock> block, Vector2 topLeft, Color ink) {
    const Vector2 size = block->Size();
    // The opacity travels apart from the shape, so that a fade reuses one picture.
    Add(TextShape{std::move(block), ink.WithAlpha(1)}, {topLeft.x, topLeft.y - size.y, size.x, size.y},
        Tint.WithAlpha(Tint.a * ink.a));
}

void Canvas::Add(decltype(DrawItem::Shape) shape, Rect area, Color tint) {
    DrawItem item{std::move(shape), area, ToCanvas, tint, Grey, Clip};
    if (tint.a > 0 && !area.IsEmpty() && !item.Extent().IsEmpty()) items->push_back(std::move(item));
}

} // namespace Tamberlis
