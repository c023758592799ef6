/*
 * Draws a box, a sprite or both, and tells the layout how much room the sprite wants. Draw puts
 * the box down first, then fits the override or own sprite on top by SpriteArea. Whether there is
 * a box decides what the fill amount cuts: the box if there is one, else the sprite.
 */
#include "Platform/Widgets/Image.h"

#include <string_view>

#include "Platform/Scene/Fields.h"

namespace Tamberlis {

void Image::SetSprite(Ref<Sprite> value) {
    const auto sizeOf = [](const Ref<Sprite>& picture) { return picture ? picture->Size() : Vector2{}; };
    // Must run before Change, as it compares the new size with the old sprite's.
    if (iconSize == 0 && GetTransform().Rule().Width != Sizing::Fixed && sizeOf(value) != sizeOf(sprite)) Relayout();
    Change(sprite, std::move(value));
}

void Image::SetBox(const BoxShape& box) {
    boxed = true;
    color = box.Fill;
    radius = box.Radius;
    outline = box.Outline;
    outlineColor = box.OutlineColor;
    shadow = box.Shadow;
    Repaint();
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Keep(sprite).Add("keepAspect", keepAspect).Add("iconSize", iconSize).Add("iconAt", iconAt);
    fields.Add("slice", slice)
        .Add("fillAmount", fillAmount)
        .Add("fillFrom", fillFrom, {"left", "right", "bottom", "top"});
    fields.Keep(boxed).Add("radius", radius).Add("outline", outline).Add("outlineColor", outlineColor);
    fields.Add("shadow", shadow).Add("bleed", bleed);
    fields.Shorthand("icon", [this](std::string_view text, SceneObject& owner) {
        // An empty icon keeps the sprite and only sets the aspect.
        if (!text.empty()) ReadField(sprite, text, owner);
        keepAspect = true;
    });
    fields.Shorthand("sprite", [this](std::string_view text, SceneObject& owner) {
        ReadField(sprite, text, owner);
        keepAspect = false;
    });
    fields.Shorthand("fill", [this](std::string_view text, SceneObject& owner) {
        ReadField(color, text, owner);
        boxed = true;
    });
}

float Image::Measure(Axis axis) {
    if (iconSize > 0) return iconSize;
    // A picture that is stretched over its parent is a backdrop, and asks for no room.
    const bool backdrop = Along(axis, GetTransform().AnchorMin()) != Along(axis, GetTransform().AnchorMax());
    return sprite && !backdrop ? Along(axis, sprite->Size()) : 0;
}

void Image::Draw(Canvas& canvas) {
    Canvas own = canvas;
    own.Grey |= grey;
    if (boxed) DrawBox(own);

    const Ref<Sprite>& shown = overrideSprite ? overrideSprite : sprite;
    if (!shown) return;
    const Rect area = SpriteArea(*shown);
    if (fillAmount < 1 && !boxed) own.ClipTo(FilledPart(area));
    // The colour belongs to the box, so the sprite takes only its alpha; beside a hollow box it is
    // drawn at full alpha.
    if (boxed) return own.DrawSprite({shown}, area, Color::White().WithAlpha(color == Color{} ? 1 : color.a));
    own.DrawSprite({shown, radius, slice}, area, color);
}

void Image::DrawBox(Canvas canvas) const {
    // A box filled with "none" is only its outline; any other fades as a whole.
    const bool hollow = color == Color{};
    if (hollow && outline <= 0) return;
    // The alpha goes into the tint, so that fill, outline and shadow fade together; the fill then
    // gets alpha 1, or it would count twice.
    if (!hollow) canvas.Tint.a *= color.a;
    const Rect area = Insets{.Bottom = -bleed}.Inside(FilledPart(GetTransform().GetRect()));
    canvas.DrawBox({hollow ? color : color.WithAlpha(1), radius, outline, outlineColor, shadow}, area);
}

Rect Image::FilledPart(Rect rect) const {
    const bool across = fillFrom == Side::Left || fillFrom == Side::Right;
    const float edge = fillFrom == Side::Right || fillFrom == Side::Top ? 1 : 0;
    // A quarter of a 200 by 50 rect, filled from the right, is 50 by 50 against the right edge.
    return Aligned(rect.Size() * (across ? Vector2{fillAmount, 1} : Vector2{1, fillAmount}), rect, {edge, edge});
}

Rect Image::SpriteArea(const Sprite& shown) const {
    const Rect rect = GetTransform().GetRect();
    Vector2 size = iconSize > 0 ? Vector2{iconSize, iconSize} : rect.Size();
    // A 200 by 100 sprite in 80 by 80 is scaled by min(0.4, 0.8) to 80 by 40.
    if (keepAspect || iconSize > 0) size = shown.Size() * std::min(size.x / shown.Size().x, size.y / shown.Size().y);
    return Aligned(size, {rect.x + iconAt.x, rect.y + iconAt.y, rect.width, rect.height});
}

} // namespace Tamberlis
