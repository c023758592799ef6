#pragma once

#include <functional>
#include <optional>

#include "Platform/Assets/Asset.h"
#include "Platform/Device/Stream.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis {

/// Told how far a load has come, from 0 to 1; may be empty.
using ProgressHandler = std::function<void(float)>;

/// A file that holds one asset under a checksum. The asset is decoded when it is first asked for.
class AssetBundle {
public:
    static Bytes Encode(const AssetData& data);

    /// None when the bytes are no bundle or are damaged.
    static Ref<AssetBundle> LoadFromMemory(ByteView bytes);

    /// The same for the whole of a stream, which is read on a worker thread.
    static Task<Ref<AssetBundle>> LoadFromStreamAsync(Ref<Stream> stream, ProgressHandler progress = {});

    /// The asset whose name is this bundle path, or none.
    Ref<Asset> LoadAsset(const std::string& name);

    /// Lets go of the asset; it is decoded again if it is asked for after its last user is gone.
    void ReleaseAsset() { asset = nullptr; }

    /// Closes the bundle. An asset already taken from it lives on.
    void Unload();

private:
    static Ref<AssetBundle> Open(std::optional<AssetData> data);
    Ref<Asset> Decode();

    AssetData data;
    Ref<Asset> asset;
};

} // namespace Tamberlis
