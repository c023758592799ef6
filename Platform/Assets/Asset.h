#pragma once

#include <string>
#include <vector>

#include "Platform/Base/Bytes.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis {

/// An asset as its bundle stores it.
struct AssetData {
    /// The bundle path, such as "res/sounds/ui/tap.wav.bundle".
    std::string Path;
    /// Picks the decoder.
    std::string Kind;
    Bytes Content;
    /// The bundle paths of the assets that this one uses.
    std::vector<std::string> Dependencies;
};

/// Something made from the content: a layout, an atlas, a sound, a text. It keeps the assets that it uses alive.
class Asset : public Shareable {
public:
    /// Unless set, the file name of its resource, in lower case and without extension.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

private:
    friend class AssetBundle;

    std::string name;
    std::vector<Ref<Asset>> dependencies;
};

/// The asset of a scene bundle.
class SceneAsset : public Asset {
public:
    /// Replaces the current scene with this one.
    virtual void Open() const = 0;
};

/// The path of a resource's bundle: the resource's own in lower case, followed by ".bundle".
std::string BundlePathOf(std::string_view resourcePath);

} // namespace Tamberlis
