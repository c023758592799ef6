/*
 * Holds the path parts from which the loaders build the names of bundles, scenes and the manifest.
 * They are joined as plain text, so each part must bring its own slash or dot.
 */
#pragma once

#include <array>
#include <string>

#include "Platform/Device/AppFiles.h"

namespace Tamberlis::inline FileSystem {

/// Where bundles lie among the app's files, and the project folders that their resources are named after.
struct BundleConst {
    static constexpr const char* BUNDLE_FILE_EXT = ".bundle";
    static constexpr const char* ASSET_FOLDER_NAME = "Assets/";
    // Appended directly to the scene name, so the dot belongs to it.
    static constexpr const char* SCENE_FILE_EXT = ".orvel";
    static constexpr const char* BUNDLE_PATH = "assetbundles";
    // Ends in a slash because bundle paths are appended directly. It is in lower case because the
    // app's files are indexed that way and matched exactly.
    static constexpr const char* PLATFORM_FOLDER = "assetbundles/android/";
    static constexpr const char* BUNDLE_CUSTOM_MANIFEST_FILENAME = "assetbundles.manifest";

    static constexpr std::array PREFAB_PATH_SET{"Assets/Res/Prefabs"};
    static constexpr std::array SPRITE_PATH_SET{"Assets/Res/Sprites", "Assets/Res/Icon"};
    static constexpr std::array TEXTURE_PATH_SET{"Assets/Res/Textures"};
    static constexpr std::array SPRITE_ATLAS_PATH_SET{"Assets/Res/SpriteAtlas"};
    static constexpr std::array SPINE_PATH_SET{"Assets/Res/Spine"};
    static constexpr std::array FONT_PATH_SET{"Assets/Res/Fonts"};
    static constexpr std::array OTHER_PATH_SET{"Assets/Res/Others", "Assets/Res/Sounds", "Assets/Res/Text"};
    static constexpr std::array SCENE_SET{"Assets/Res/Scenes/Game.orvel"};

    static std::string APP_FILES_PATH() { return AppFiles::Root(); }
    // Gives "assetbundles/android/assetbundles.manifest".
    static std::string ManifestFile() { return std::string(PLATFORM_FOLDER) + BUNDLE_CUSTOM_MANIFEST_FILENAME; }
};

} // namespace Tamberlis::inline FileSystem
