#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "Platform/Assets/Asset.h"
#include "Platform/Base/Geometry.h"

namespace Tamberlis {

/// A picture that never changes. It is rasterised when first drawn, once for each size.
class Sprite : public Asset {
public:
    enum class Format { Svg, Emoji, Bitmap };

    Sprite(Format format, std::string source, Vector2 size) : format(format), source(std::move(source)), size(size) {}
    /// Its size is that of the viewBox; throws InvalidData without one.
    static Ref<Sprite> FromSvg(std::string svg);
    static Ref<Sprite> FromEmoji(std::string_view emoji);

    Format GetFormat() const { return format; }
    const std::string& Source() const { return source; }
    Vector2 Size() const { return size; }

private:
    Format format;
    std::string source;
    Vector2 size;
};

/// A picture outside any atlas: a downloaded one, or a built-in drawing.
class Texture : public Sprite {
public:
    static constexpr std::string_view Kind = "texture";

    explicit Texture(const Sprite& drawing) : Sprite(drawing.GetFormat(), drawing.Source(), drawing.Size()) {}
    static Ref<Texture> Decode(const AssetData& data) { return New<Texture>(*FromSvg(AsText(data.Content))); }

    Texture(std::string file, Vector2 size) : Sprite(Format::Bitmap, std::move(file), size) {}
    /// From the bytes of a PNG or JPEG file; none for any others. The device layer defines this.
    static Ref<Texture> FromFile(std::span<const std::uint8_t> bytes);
};

} // namespace Tamberlis
