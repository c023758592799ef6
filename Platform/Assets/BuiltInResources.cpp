/*
 * Loads a built-in asset straight from its app file, through a bundle that lasts only for the
 * call.
 */
#include "Platform/Assets/BuiltInResources.h"

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Device/AppFiles.h"
#include "Platform/Device/Files.h"

namespace Tamberlis {

Ref<Asset> BuiltInResources::LoadAsset(std::string_view name) {
    const std::string path = FileOf(name);
    const std::filesystem::path file = AppFiles::Locate(path);
    const auto bundle = std::filesystem::exists(file) ? AssetBundle::LoadFromMemory(ReadFile(file)) : nullptr;
    // The path inside the bundle must include "builtin/" too, or nothing is found. While an
    // earlier result is alive, the same asset is returned again.
    return bundle ? bundle->LoadAsset(path) : nullptr;
}

} // namespace Tamberlis
