/*
 * Loads a bundle or the manifest directly from the app's files, giving each caller a bundle object
 * of its own.
 */
#include "Scripts/Core/FileSystem/LocalArchiveLoader.h"

#include "Platform/Base/RunState.h"
#include "Platform/Base/Text.h"

namespace Tamberlis::inline FileSystem {

LocalArchiveLoader& LocalArchiveLoader::Instance() {
    return RunState<LocalArchiveLoader>();
}

Task<Ref<Bundle>> LocalArchiveLoader::LoadBundle(std::string path, ProgressHandler progress) {
    const auto bundle = New<Bundle>(path);
    const std::string file = BUNDLE_PATH + Text::ToLower(path);
    // A missing file is no failure: the bundle comes back with its AssetBundle left none, as it
    // does from ArchiveMgr.
    if (std::filesystem::exists(AppFiles::Locate(file))) {
        bundle->AssetBundle = co_await AssetBundle::LoadFromStreamAsync(OpenFile(file), std::move(progress));
    }
    co_return bundle;
}

Task<BundleManifest> LocalArchiveLoader::LoadBundleManifest() {
    co_return BundleManifest::Parse(co_await ReadAllBytesAsync(BundleConst::ManifestFile()));
}

} // namespace Tamberlis::inline FileSystem
