/*
 * Hands out resources from a cache, turns to the loader on a miss, and counts the users of each
 * resource. Cache and counts go by the path the loader reported, so a load first translates the
 * requested path, and a release must name the reported one. Once a scene has loaded, cache and
 * counts are emptied together and unused assets are freed.
 */
#include "Scripts/Core/FileSystem/ResourceMgr.h"

#include "Platform/Base/RunState.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/Extensions/DictionaryEx.h"
#include "Scripts/Core/FileSystem/ArchiveResourceLoader.h"

namespace Tamberlis::inline FileSystem {

ResourceMgr& ResourceMgr::Instance() {
    return RunState<ResourceMgr>();
}

ResourceMgr::ResourceMgr() : resLoader(ArchiveResourceLoader::Instance()) {
    Assets::SetAtlasProvider([](std::string atlasName, Assets::AtlasHandler loaded) {
        Instance().OnSpriteAtlasRequested(std::move(atlasName), std::move(loaded)).Forget();
    });
}

Task<> ResourceMgr::Initialize() {
    co_await resLoader->Initialize();
}

Task<ResBundle<>> ResourceMgr::Load(std::string path, std::type_index type) {
    const int64_t frame = FrameLoop::FrameCount();
    auto res = cache.Fetch(DictionaryEx::GetValueOrDefault(reportedPaths, path, path));
    if (res) {
        ++users[res->Path];
    } else {
        res = co_await resLoader->LoadResource(path, type);
        // A failed load is neither cached nor counted, so the next request tries the loader again.
        if (res->Resource) Remember(path, *res);
    }
    // What a caller does after starting a load must not come before its end on one day and after it on another.
    if (FrameLoop::FrameCount() == frame) co_await NextFrame();
    co_return *res;
}

// When two loads of one path both miss, the first sets the count to 1; the second makes it 2 and
// gives back its own loader reference. Two releases then reach 0, and the last gives back the
// remaining one.
void ResourceMgr::Remember(const std::string& requestedPath, const ResBundle<>& res) {
    reportedPaths[requestedPath] = res.Path;
    cache.Add(res);
    // Another load of the same resource came first, and its reference serves both.
    if (++users[res.Path] > 1) resLoader->UnloadResource(res.Path);
}

void ResourceMgr::Release(const std::string& path) {
    if (--users[path] > 0) return;
    users.erase(path);
    cache.Release(path);
    resLoader->UnloadResource(path);
}

Task<SceneBundle> ResourceMgr::LoadScene(std::string sceneName, ProgressHandler progress) {
    currentSceneName = sceneName;
    if (progress) progress(0);
    const SceneBundle scene = co_await resLoader->LoadScene(sceneName, progress);
    if (progress) progress(1);
    ClearCache();
    co_return scene;
}

void ResourceMgr::ClearCache() {
    cache.Clear();
    users.clear();
    resLoader->ClearCache();
    UnloadUnusedResource(true);
}

void ResourceMgr::UnloadUnusedResource(bool force) {
    if (unloadResourceTask.IsPending()) {
        if (!force) return;
        // Swaps in a fresh source, so that cancelling the old one does not touch the task started
        // below.
        std::exchange(tcs, {}).Cancel();
    }
    unloadResourceTask = StartUnloadUnusedResource(tcs.Token());
}

Task<> ResourceMgr::StartUnloadUnusedResource(CancellationToken token) {
    co_await Assets::UnloadUnused();
    // A cancelled task still waits for the unload to end and only then raises.
    token.ThrowIfCancellationRequested();
}

Task<> ResourceMgr::OnSpriteAtlasRequested(std::string atlasName, Assets::AtlasHandler loaded) {
    const ResBundle<> atlas = co_await Load<Asset>("Res/SpriteAtlas/" + atlasName + ".spriteatlas");
    loaded(atlas.Resource);
}

} // namespace Tamberlis::inline FileSystem
