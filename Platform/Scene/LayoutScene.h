/*
 * Lets a prefab be opened as a scene: Decode hands the data to Prefab, and Open unloads first and
 * instantiates afterwards, so that the unloading cannot reach the new objects.
 */
#pragma once

#include <string_view>
#include <utility>

#include "Platform/Base/Bytes.h"
#include "Platform/Scene/Prefab.h"
#include "Platform/Scene/Scene.h"

namespace Tamberlis {

/// A scene whose objects come from one layout.
class LayoutScene : public SceneAsset {
public:
    static constexpr std::string_view Kind = "scene";

    explicit LayoutScene(Ref<Prefab> layout) : layout(std::move(layout)) {}
    static Ref<LayoutScene> Decode(const AssetData& data) { return New<LayoutScene>(Prefab::Decode(data)); }

    void Open() const override {
        Scene::Unload();
        layout->Instantiate();
    }

private:
    Ref<Prefab> layout;
};

} // namespace Tamberlis
