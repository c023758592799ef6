#pragma once

#include "Platform/Assets/Asset.h"

namespace Tamberlis {

/// The few assets that are needed at once, without the resource manager. They depend on no others.
class BuiltInResources {
public:
    /// None when there is no such resource, or it is no T.
    template <class T>
    static Ref<T> Load(std::string_view name) {
        return LoadAsset(name).template TryAs<T>();
    }

    /// The app file that holds the resource.
    static std::string FileOf(std::string_view name) { return "builtin/" + BundlePathOf(name); }

private:
    static Ref<Asset> LoadAsset(std::string_view name);
};

} // namespace Tamberlis
