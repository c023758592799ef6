/*
 * Serves resources and scenes by loading the bundle of the same path through ArchiveMgr and taking
 * the asset from it. Initialize must have ended before the first load, since it brings in the
 * manifest. A resource keeps its bundle's references until UnloadResource, while a scene gives
 * them back as soon as it is open.
 */
#include "Scripts/Core/FileSystem/ArchiveResourceLoader.h"

#include "Platform/Base/RunState.h"
#include "Scripts/Core/FileSystem/ArchiveMgr.h"
#include "Scripts/Core/FileSystem/Progress.h"
#include "Scripts/Core/Utils/LogUtils.h"

namespace Tamberlis::inline FileSystem {
namespace {

/// How much of a scene's progress is the loading of its bundle.
constexpr float BundleShare = 0.7f;

struct LoaderState {
    Ref<ArchiveResourceLoader> Instance = New<ArchiveResourceLoader>();
};

/// Calls `use`, and gives the bundle back if that fails.
auto UnloadOnFailure(const Ref<Bundle>& bundle, auto use) {
    try {
        return use(*bundle->AssetBundle);
    } catch (...) {
        ArchiveMgr::UnloadBundle(bundle);
        throw;
    }
}

} // namespace

Ref<ArchiveResourceLoader> ArchiveResourceLoader::Instance() {
    return RunState<LoaderState>().Instance;
}

Task<> ArchiveResourceLoader::Initialize() {
    return ArchiveMgr::LoadBundleManifest();
}

Task<ResBundle<>> ArchiveResourceLoader::LoadResource(std::string path, std::type_index) {
    path = BundlePathOf(path);
    const Ref<Bundle> bundle = co_await ArchiveMgr::LoadBundle(path);
    if (!bundle->AssetBundle) {
        LogUtils::Error("load bundle failed : " + path);
        co_return {path, nullptr};
    }
    // The path handed back is the converted one, which is also the key that UnloadResource needs
    // to find the bundle in the cache.
    co_return {path, UnloadOnFailure(bundle, [&](AssetBundle& assets) { return assets.LoadAsset(path); })};
}

void ArchiveResourceLoader::UnloadResource(const std::string& path) {
    ArchiveMgr::UnloadBundle(path);
}

Task<SceneBundle> ArchiveResourceLoader::LoadScene(std::string sceneName, ProgressHandler progress) {
    // For the scene "Game" the text given to BundlePathOf is "res/scenes/Game.orvel".
    const std::string path = BundlePathOf("res/scenes/" + sceneName + BundleConst::SCENE_FILE_EXT);
    if (progress) progress(0);
    const Ref<Bundle> bundle = co_await ArchiveMgr::LoadBundle(path, ScaledProgress(progress, 0, BundleShare));
    if (progress) progress(BundleShare);
    UnloadOnFailure(bundle, [&](AssetBundle& assets) { assets.LoadAsset(path).TryAs<SceneAsset>()->Open(); });
    if (progress) progress(1);
    // The opened scene no longer needs the bundle, because unloading leaves alive what was loaded
    // from it.
    ArchiveMgr::UnloadBundle(bundle);
    co_return {sceneName};
}

// Also releases bundles that nobody has unloaded yet, if a finished request is their one
// reference. A later UnloadResource for such a path finds no entry and returns.
void ArchiveResourceLoader::ClearCache() {
    ArchiveMgr::ClearCache();
}

} // namespace Tamberlis::inline FileSystem
