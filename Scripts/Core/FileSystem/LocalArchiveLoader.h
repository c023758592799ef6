/*
 * Declares an interface for loading bundles, the manifest and raw files, and an implementation
 * that goes straight to the app's files.
 */
#pragma once

#include "Scripts/Core/FileSystem/Bundle.h"
#include "Scripts/Core/FileSystem/BundleConst.h"
#include "Scripts/Core/FileSystem/BundleManifest.h"

namespace Tamberlis::inline FileSystem {

// Callers get a bundle from LoadBundle and hand the same object to UnloadBundle when they are
// done.
class IArchiveLoader {
public:
    virtual ~IArchiveLoader() = default;

    virtual Task<Ref<Bundle>> LoadBundle(std::string path, ProgressHandler progress) = 0;
    virtual void UnloadBundle(const Ref<Bundle>& bundle) = 0;
    virtual Task<BundleManifest> LoadBundleManifest() = 0;
    virtual Ref<Stream> OpenFile(const std::string& path) = 0;
    virtual Task<Bytes> ReadAllBytesAsync(std::string path) = 0;
};

/// Loads bundles straight from the app's files: no dependencies, no reference counts, no shared loads.
class LocalArchiveLoader final : public IArchiveLoader {
public:
    static constexpr const char* BUNDLE_PATH = BundleConst::PLATFORM_FOLDER;

    static LocalArchiveLoader& Instance();

    Task<Ref<Bundle>> LoadBundle(std::string path, ProgressHandler progress) override;
    // Closes the bundle at once, whoever else holds this object. Other requests for the same path
    // are not touched, since each made its own.
    void UnloadBundle(const Ref<Bundle>& bundle) override { bundle->Unload(); }
    Task<BundleManifest> LoadBundleManifest() override;
    // Passes the path on as it is; LoadBundle converts it to lower case beforehand.
    Ref<Stream> OpenFile(const std::string& path) override { return AppFiles::OpenRead(path); }
    Task<Bytes> ReadAllBytesAsync(std::string path) override { return AppFiles::ReadAllBytesAsync(std::move(path)); }
};

} // namespace Tamberlis::inline FileSystem
