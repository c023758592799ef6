#pragma once

#include <map>

#include "Platform/Assets/Assets.h"
#include "Platform/Tasks/Cancellation.h"
#include "Scripts/Core/FileSystem/ResourceCache.h"

namespace Tamberlis::inline FileSystem {

/// The one way to resources and scenes, by paths such as "Res/Prefabs/UI/Canvas.prefab".
class ResourceMgr {
public:
    static constexpr bool UseArchive = true;

    static ResourceMgr& Instance();
    ResourceMgr();

    /// Must have ended before anything is loaded.
    Task<> Initialize();

    /// Ends in a later frame, also when the resource is cached. One that cannot be loaded is logged and comes as none.
    Task<ResBundle<>> Load(std::string path, std::type_index type);

    /// The same; a resource that is no T raises InvalidCast.
    template <class T>
    Task<ResBundle<T>> Load(std::string path) {
        const ResBundle<> loaded = co_await Load(std::move(path), typeid(T));
        const Ref<T> resource = loaded.Resource.template TryAs<T>();
        if (loaded.Resource && !resource) throw InvalidCast(loaded.Path + " is a resource of another type.");
        co_return {loaded.Path, resource};
    }

    /// Undoes one Load; the last lets go of the resource's bundle.
    template <class T>
    void Unload(const ResBundle<T>& res) {
        Release(res.Path);
    }

    /// Replaces the current scene, and then clears the caches.
    Task<SceneBundle> LoadScene(std::string sceneName, ProgressHandler progress = {});

    void ClearCache();

    /// Starts to free the assets that nothing uses, unless that is under way and not `force`d.
    void UnloadUnusedResource(bool force);
    Task<> StartUnloadUnusedResource(CancellationToken token);

    void RegisterLoader(Ref<IResourceLoader> loader) { resLoader = std::move(loader); }

    /// The scene last asked for; empty before the first.
    const std::string& CurrentSceneName() const { return currentSceneName; }
    void SetCurrentSceneName(std::string name) { currentSceneName = std::move(name); }

private:
    void Remember(const std::string& requestedPath, const ResBundle<>& res);
    void Release(const std::string& path);
    Task<> OnSpriteAtlasRequested(std::string atlasName, Assets::AtlasHandler loaded);

    ResourceCache cache;
    /// The loader's path for each path that was asked for.
    std::map<std::string, std::string> reportedPaths;
    /// The loads not yet undone of each cached resource. Together they hold one reference at the loader.
    std::map<std::string, int> users;
    Ref<IResourceLoader> resLoader;
    std::string currentSceneName;
    Task<> unloadResourceTask;
    CancellationSource tcs;
};

} // namespace Tamberlis::inline FileSystem
