/*
 * Derives bundle paths: "Res/UI/Tap.wav" becomes "res/ui/tap.wav.bundle", whatever the letter case
 * asked for.
 */
#include "Platform/Assets/Asset.h"

#include "Platform/Base/Text.h"

namespace Tamberlis {

std::string BundlePathOf(std::string_view resourcePath) {
    return Text::ToLower(resourcePath) + ".bundle";
}

} // namespace Tamberlis
