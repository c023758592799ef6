#pragma once

#include <algorithm>
#include <utility>

#include "Platform/Graphics/Canvas.h"
#include "Platform/Graphics/Palette.h"
#include "Platform/Widgets/Graphic.h"

namespace Tamberlis {

/// A sprite, a rounded box, or a sprite on a box. Its colour fills the box if there is one, else it tints the sprite.
class Image : public Graphic {
public:
    const Ref<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(Ref<Sprite> value);
    /// Shown in place of the sprite while it is set.
    void SetOverrideSprite(Ref<Sprite> value) { Change(overrideSprite, std::move(value)); }
    /// The part that is shown, from 0 to 1.
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value) { Change(fillAmount, value > 0 ? std::min(value, 1.0f) : 0); }

    bool HasBox() const { return boxed; }
    float Outline() const { return outline; }
    /// Gives it a box.
    void SetBox(const BoxShape& box);

    void Describe(Fields& fields) override;
    float Measure(Axis axis) override;
    void Draw(Canvas& canvas) override;
    bool StopsPointer() const override { return boxed; }

private:
    enum class Side { Left, Right, Bottom, Top };

    Rect FilledPart(Rect rect) const;
    Rect SpriteArea(const Sprite& shown) const;
    void DrawBox(Canvas canvas) const;

    Ref<Sprite> sprite;
    Ref<Sprite> overrideSprite;
    bool keepAspect = true;
    float iconSize = 0;
    Vector2 iconAt;
    Insets slice;
    float fillAmount = 1;
    Side fillFrom = Side::Left;

    bool boxed = false;
    float radius = 0;
    float outline = 0;
    Color outlineColor = Palette::Ink;
    float shadow = 0;
    float bleed = 0;
};

} // namespace Tamberlis
