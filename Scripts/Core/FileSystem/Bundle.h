#pragma once

#include <string>

#include "Platform/Assets/AssetBundle.h"

namespace Tamberlis::inline FileSystem {

/// A bundle as its loader keeps it.
struct Bundle {
    explicit Bundle(std::string path) : Path(std::move(path)) {}

    /// Closes the asset bundle; what was loaded from it lives on.
    void Unload() {
        if (AssetBundle) std::exchange(AssetBundle, nullptr)->Unload();
    }

    const std::string Path;
    /// None when the file is missing or damaged, and after unloading.
    Ref<Tamberlis::AssetBundle> AssetBundle;
    /// The requests for it, its dependents' included, that have not been released.
    int RefCount = 0;
};

} // namespace Tamberlis::inline FileSystem
