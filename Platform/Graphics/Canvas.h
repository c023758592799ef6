#pragma once

#include <variant>
#include <vector>

#include "Platform/Graphics/Sprite.h"
#include "Platform/Graphics/TextBlock.h"
#include "Platform/Scene/Space.h"

namespace Tamberlis {

/// A rounded rectangle. The outline lies inside it and the shadow below.
struct BoxShape {
    Color Fill;
    float Radius = 0;
    float Outline = 0;
    Color OutlineColor;
    float Shadow = 0;

    friend bool operator==(const BoxShape&, const BoxShape&) = default;
};

struct SpriteShape {
    Ref<Sprite> Picture;
    /// Rounds its corners.
    float Radius = 0;
    /// The borders, in the picture's units, that keep their size while the middle stretches.
    Insets Slice;
    /// Lets it rest between pixels, so that slow motion does not jitter.
    bool Smooth = false;

    friend bool operator==(const SpriteShape&, const SpriteShape&) = default;
};

struct TextShape {
    Ref<TextBlock> Block;
    Color Ink;

    friend bool operator==(const TextShape&, const TextShape&) = default;
};

/// One thing to draw. A frame is a list of these, back to front; comparing two lists tells what to repaint.
struct DrawItem {
    std::variant<BoxShape, SpriteShape, TextShape> Shape;
    Rect Area;
    /// From the space of Area to the canvas.
    Affine ToCanvas;
    /// Multiplies its colours and its opacity.
    Color Tint;
    bool Grey = false;
    Rect Clip;

    /// Its area and what it draws beyond.
    Rect Cover() const;
    /// The part of the canvas that it may touch.
    Rect Extent() const;
    friend bool operator==(const DrawItem&, const DrawItem&) = default;
};

using DrawList = std::vector<DrawItem>;

/// What components draw on. It is cheap to copy: change a copy to draw with another matrix, tint or clip.
class Canvas {
public:
    Canvas(DrawList& items, Rect clip) : Clip(clip), items(&items) {}

    void DrawBox(const BoxShape& box, Rect area) { Add(box, area, Tint); }
    void DrawSprite(SpriteShape sprite, Rect area, Color tint = Color::White());
    void DrawText(Ref<TextBlock> block, Vector2 topLeft, Color ink);
    bool Shows(Rect area) const { return !Intersection(Clip, ToCanvas.Around(area)).IsEmpty(); }
    /// Narrows the clip to a rectangle of the present space.
    void ClipTo(Rect area) { Clip = Intersection(Clip, ToCanvas.Around(area)); }

    /// From the space of the object being drawn.
    Affine ToCanvas;
    /// Moves the object and all below it, for the eye only.
    Vector2 Shift;
    Color Tint = Color::White();
    bool Grey = false;
    Rect Clip;

private:
    void Add(decltype(DrawItem::Shape) shape, Rect area, Color tint);

    DrawList* items;
};

} // namespace Tamberlis
