#pragma once

#include <string>
#include <typeindex>

#include "Platform/Assets/AssetBundle.h"

namespace Tamberlis::inline FileSystem {

/// A loaded resource, which may be none, and the path under which its loader knows it.
template <class T = Asset>
struct ResBundle {
    std::string Path;
    Ref<T> Resource;
};

struct SceneBundle {
    std::string SceneName;
};

/// Where the resource manager gets resources and scenes.
class IResourceLoader {
public:
    virtual ~IResourceLoader() = default;

    virtual Task<> Initialize() = 0;
    virtual Task<ResBundle<>> LoadResource(std::string path, std::type_index type) = 0;
    /// Takes the path that LoadResource reported.
    virtual void UnloadResource(const std::string& path) = 0;
    virtual Task<SceneBundle> LoadScene(std::string sceneName, ProgressHandler progress) = 0;
    virtual void ClearCache() = 0;
};

} // namespace Tamberlis::inline FileSystem
