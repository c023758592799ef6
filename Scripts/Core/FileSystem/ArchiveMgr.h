#pragma once

#include <optional>

#include "Scripts/Core/FileSystem/Bundle.h"
#include "Scripts/Core/FileSystem/BundleConst.h"

namespace Tamberlis::inline FileSystem {

/// One view of all read-only data files, and the loading of bundles from it with their dependencies and reference
/// counts. Bundle paths are relative to ASSET_BUNDLE_PATH.
class ArchiveMgr {
public:
    static constexpr const char* ASSET_BUNDLE_PATH = BundleConst::PLATFORM_FOLDER;

    /// Of several sources with one path the app's own files win, and then the package added last.
    static void RefreshDataSource();
    static void LoadExternPackage(const std::string& filePath);
    static void LoadInnerPackage(const std::string& appFilePath);

    /// Both give none when no source has the path, which is matched exactly.
    static Ref<Stream> OpenRead(const std::string& path);
    static Task<std::optional<Bytes>> ReadAllBytesAsync(std::string path);

    /// Must have ended before a bundle is loaded.
    static Task<> LoadBundleManifest();

    /// Loads the dependencies and then the bundle, taking a reference on each. Requests for one bundle share a load;
    /// after a failure the next request tries again.
    static Task<Ref<Bundle>> LoadBundle(std::string path, ProgressHandler progress = {});

    /// Releases the references that one LoadBundle took; a bundle goes with its last.
    static void UnloadBundle(const Ref<Bundle>& bundle);
    static void UnloadBundle(const std::string& path);

    /// Unloads, again and again, every bundle whose one reference is a request for itself.
    static void ClearCache();
};

} // namespace Tamberlis::inline FileSystem
