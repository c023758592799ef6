#pragma once

#include <functional>

#include "Platform/Assets/Asset.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

class AssetBundle;

/// The assets that are in memory.
class Assets {
public:
    using AtlasHandler = std::function<void(Ref<Asset> atlas)>;
    using AtlasProvider = std::function<void(std::string atlasName, AtlasHandler loaded)>;

    /// The asset of a resource path if it is alive or its bundle is open, as is any that a living asset depends on;
    /// otherwise, or when it is no T, none.
    template <class T>
    static Ref<T> Find(std::string_view resourcePath) {
        return FindInBundle(BundlePathOf(resourcePath)).template TryAs<T>();
    }

    /// Asks the provider for an atlas that is not in memory; `loaded` gets it, or none, in a later frame.
    static void RequestAtlas(std::string atlasName, AtlasHandler loaded);
    static void SetAtlasProvider(AtlasProvider provider);

    /// Frees the assets that only their bundles hold. The task ends in the next frame.
    static Task<> UnloadUnused();

private:
    friend AssetBundle;

    struct Slot {
        std::weak_ptr<AssetBundle> Bundle;
        std::weak_ptr<Asset> Living;
    };
    struct State;

    static Slot& SlotOf(const std::string& bundlePath);
    static Ref<Asset> FindInBundle(const std::string& bundlePath);
};

} // namespace Tamberlis
