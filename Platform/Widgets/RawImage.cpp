/*
 * Draws the texture, or else the fallback sprite, over the whole rectangle; greying is set on a
 * copy, which leaves the caller's canvas as it was.
 */
#include "Platform/Widgets/RawImage.h"

#include "Platform/Graphics/Canvas.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis {

void RawImage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Keep(texture).Add("sprite", fallback).Add("radius", radius);
}

void RawImage::Draw(Canvas& canvas) {
    Canvas own = canvas;
    own.Grey |= grey;
    own.DrawSprite({texture ? Ref<Sprite>(texture) : fallback, radius}, GetTransform().GetRect(), color);
}

} // namespace Tamberlis
