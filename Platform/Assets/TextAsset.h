/*
 * Carries a text from its bundle to its users, byte for byte and without any conversion.
 */
#pragma once

#include "Platform/Assets/Asset.h"

namespace Tamberlis {

/// A UTF-8 text.
class TextAsset final : public Asset {
public:
    // DecodeAsset compares this with the kind in the bundle.
    static constexpr std::string_view Kind = "text";

    explicit TextAsset(std::string text) : text(std::move(text)) {}
    static Ref<TextAsset> Decode(const AssetData& data) { return New<TextAsset>(AsText(data.Content)); }

    const std::string& Text() const { return text; }

private:
    std::string text;
};

} // namespace Tamberlis
