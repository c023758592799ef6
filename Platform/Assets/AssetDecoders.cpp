/*
 * Picks the decoder for a bundle by comparing its kind with a table fixed at compile time. Each
 * entry pairs a type's Kind with its Decode, so a new asset type needs both members and a place in
 * the table.
 */
#include "Platform/Assets/AssetDecoders.h"

#include "Platform/Assets/AudioClip.h"
#include "Platform/Assets/AudioMixer.h"
#include "Platform/Assets/TextAsset.h"
#include "Platform/Graphics/SpriteAtlas.h"
#include "Platform/Scene/LayoutScene.h"
#include "Platform/Skeleton/Rig.h"

namespace Tamberlis {
namespace {

struct Decoder {
    std::string_view Kind;
    Ref<Asset> (*Decode)(const AssetData&);
};

// The lambda captures nothing, so it can become a plain function pointer; it also turns the
// decoder's own reference type into Ref<Asset>.
template <class T>
constexpr Decoder DecoderOf{T::Kind, [](const AssetData& data) -> Ref<Asset> { return T::Decode(data); }};

/// Every kind of asset.
constexpr Decoder Decoders[] = {
    DecoderOf<AudioClip>, DecoderOf<AudioMixer>,  DecoderOf<LayoutScene>, DecoderOf<Prefab>,
    DecoderOf<Rig>,       DecoderOf<SpriteAtlas>, DecoderOf<TextAsset>,   DecoderOf<Texture>,
};

} // namespace

Ref<Asset> DecodeAsset(const AssetData& data) {
    try {
        for (const Decoder& decoder : Decoders) {
            if (decoder.Kind == data.Kind) return decoder.Decode(data);
        }
    } catch (const std::exception& failure) {
        // Whatever a decoder throws becomes InvalidData with the bundle's path in front.
        throw InvalidData(data.Path + ": " + failure.what());
    }
    // Stands outside the try block, so the path is not put in front twice.
    throw InvalidData(data.Path + ": no asset is of the kind " + data.Kind);
}

} // namespace Tamberlis
