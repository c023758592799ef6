#pragma once

#include <utility>

#include "Platform/Graphics/Sprite.h"
#include "Platform/Widgets/Graphic.h"

namespace Tamberlis {

/// A texture stretched over its rectangle.
class RawImage : public Graphic {
public:
    void SetTexture(Ref<Texture> value) { Change(texture, std::move(value)); }

    void Describe(Fields& fields) override;
    void Draw(Canvas& canvas) override;

private:
    Ref<Texture> texture;
    /// Shown while there is no texture.
    Ref<Sprite> fallback;
    float radius = 0;
};

} // namespace Tamberlis
