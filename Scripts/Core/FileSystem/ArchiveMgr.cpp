/*
 * Keeps bundles in one shared cache and counts how many requests still need each. LoadBundle asks
 * the manifest for the dependencies, takes a reference on each and waits for them, then does the
 * same for the bundle itself. The list of references taken is stored with the bundle, and
 * UnloadBundle later gives back one such list. A bundle that loses its last reference is closed
 * and leaves the cache, so the next request loads it afresh.
 */
#include "Scripts/Core/FileSystem/ArchiveMgr.h"

#include "Platform/Base/OrderedMap.h"
#include "Platform/Base/RunState.h"
#include "Platform/Base/Text.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/FileSystem/BundleManifest.h"
#include "Scripts/Core/FileSystem/Progress.h"
#include "Scripts/Core/Utils/LogUtils.h"

namespace Tamberlis::inline FileSystem {
namespace {

struct CachedBundle : Bundle {
    using Bundle::Bundle;

    Task<> Load;
    /// The references taken by each finished request for this bundle itself, the one on it included.
    std::vector<std::vector<std::string>> Requests;
};

struct BundleCache {
    OrderedMap<std::string, Ref<CachedBundle>> Bundles;
    // None until LoadBundleManifest has stored a parsed one.
    Ref<BundleManifest> Manifest;
};

BundleCache& Cache() {
    return RunState<BundleCache>();
}

Task<> LoadPackageBundle(Ref<Bundle> bundle, ProgressHandler progress) {
    // Sources match paths exactly and the app's files are listed in lower case, hence the
    // conversion. A path that no source has leaves AssetBundle none without failing the load.
    const Ref<Stream> stream = ArchiveMgr::OpenRead(ArchiveMgr::ASSET_BUNDLE_PATH + Text::ToLower(bundle->Path));
    if (stream) bundle->AssetBundle = co_await AssetBundle::LoadFromStreamAsync(stream, std::move(progress));
}

/// The reference counts from now, not from the end of the load, so that nobody unloads a bundle that is waited for.
Task<> InternalLoadBundle(const std::string& path, ProgressHandler progress) {
    Ref<CachedBundle>& bundle = Cache().Bundles[path];
    // While the entry exists, later requests get the first one's task, so their own progress
    // handlers are not used.
    if (!bundle) {
        bundle = New<CachedBundle>(path);
        bundle->Load = LoadPackageBundle(bundle, std::move(progress));
    }
    ++bundle->RefCount;
    return bundle->Load;
}

// Not a coroutine: every reference is taken before the task is returned, so LoadBundle can release
// the whole list even when one load fails.
Task<> InternalLoadBundles(const std::vector<std::string>& paths, const ProgressHandler& progress) {
    const auto handlers = SharedProgress(progress, paths.size());
    std::vector<Task<>> loads;
    for (size_t i = 0; i < paths.size(); ++i) loads.push_back(InternalLoadBundle(paths[i], handlers[i]));
    return WhenAll(std::move(loads));
}

void Release(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        const Ref<CachedBundle> bundle = Cache().Bundles.At(path);
        if (--bundle->RefCount > 0) continue;
        bundle->Unload();
        Cache().Bundles.Remove(path);
    }
}

} // namespace

Task<> ArchiveMgr::LoadBundleManifest() {
    const auto bytes = co_await ReadAllBytesAsync(BundleConst::ManifestFile());
    if (!bytes) throw InvalidData("There is no " + AppFiles::Locate(BundleConst::ManifestFile()).string());
    // A manifest that fails to parse leaves the previous one in place.
    Cache().Manifest = New<BundleManifest>(BundleManifest::Parse(*bytes));
}

Task<Ref<Bundle>> ArchiveMgr::LoadBundle(std::string path, ProgressHandler progress) {
    std::vector<std::string> taken = Cache().Manifest->GetAllDependencies(path);
    try {
        co_await InternalLoadBundles(taken, nullptr);
        // Listed before the load starts, so that a failure gives back this reference too.
        taken.push_back(path);
        co_await InternalLoadBundle(path, std::move(progress));
    } catch (...) {
        Release(taken);
        throw;
    }
    const Ref<CachedBundle> bundle = Cache().Bundles.At(path);
    bundle->Requests.push_back(std::move(taken));
    co_return bundle;
}

void ArchiveMgr::UnloadBundle(const Ref<Bundle>& bundle) {
    const Ref<CachedBundle> cached = Cache().Bundles.ValueOr(bundle->Path);
    // Ignores a bundle that has since been replaced in the cache under its path, and one with no
    // finished request left to give back.
    if (cached.get() != bundle.get() || cached->Requests.empty()) return;
    const std::vector<std::string> taken = std::move(cached->Requests.back());
    cached->Requests.pop_back();
    Release(taken);
}

void ArchiveMgr::UnloadBundle(const std::string& path) {
    const Ref<CachedBundle> bundle = Cache().Bundles.ValueOr(path);
    if (!bundle) return;
    if (bundle->Load.IsPending()) return LogUtils::Error("Try to unload a loading bundle " + path);
    UnloadBundle(bundle);
}

void ArchiveMgr::ClearCache() {
    // If A needs B and each was requested once, B counts 2 until A's release brings it to 1,
    // perhaps after the pass has gone by B. Passes therefore go on until one removes nothing.
    for (int before = -1; before != Cache().Bundles.Count();) {
        before = Cache().Bundles.Count();
        for (const Ref<CachedBundle>& bundle : Cache().Bundles.Values()) {
            // The one reference may be a dependent's; UnloadBundle then finds no finished request
            // and does nothing.
            if (bundle->RefCount == 1) UnloadBundle(bundle);
        }
    }
}

} // namespace Tamberlis::inline FileSystem
