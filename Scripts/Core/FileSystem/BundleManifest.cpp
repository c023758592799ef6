/*
 * Turns the binary manifest into a map from bundle path to the paths it needs. Names are stored
 * once and referred to by index; they are copied into the map, which therefore does not depend on
 * the input bytes.
 */
#include "Scripts/Core/FileSystem/BundleManifest.h"

#include "Platform/Base/List.h"
#include "Scripts/Core/Extensions/DictionaryEx.h"
#include "Scripts/Core/FileSystem/AlignedUnsafeMemoryStreamReader.h"

namespace Tamberlis::inline FileSystem {

BundleManifest BundleManifest::Parse(ByteView bytes) {
    AlignedUnsafeMemoryStreamReader reader(bytes);
    List<std::string> names(reader.ReadCount());
    for (std::string& name : names) name = reader.ReadString();

    BundleManifest manifest;
    // With the names a, b, c, an entry of the values 0, 2, 1, 2 says that a needs two bundles, b
    // and c.
    for (size_t entries = reader.ReadCount(); entries > 0; --entries) {
        const std::string& path = names[reader.ReadInt()];
        std::vector<std::string> needed(reader.ReadCount());
        for (std::string& dependency : needed) dependency = names[reader.ReadInt()];
        // Bundles without dependencies are left out, as a lookup without an entry gives an empty
        // list anyway.
        if (!needed.empty()) DictionaryEx::Add(manifest.dependencies, path, std::move(needed));
    }
    return manifest;
}

std::vector<std::string> BundleManifest::GetAllDependencies(const std::string& path) const {
    return DictionaryEx::GetValueOrDefault(dependencies, path);
}

} // namespace Tamberlis::inline FileSystem
