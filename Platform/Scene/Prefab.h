#pragma once

#include <utility>

#include "Platform/Assets/Asset.h"
#include "Platform/Scene/LayoutElement.h"
#include "Platform/Scene/SceneObject.h"

namespace Tamberlis {

/// A layout template: a tree of nodes from which any number of copies are made. Content/README.md has the format.
class Prefab : public Asset {
public:
    static constexpr std::string_view Kind = "prefab";

    explicit Prefab(LayoutElement root) : root(std::move(root)) {}
    static Ref<Prefab> Decode(const AssetData& data);

    /// With false, the copies made from now on start inactive.
    void SetActive(bool value) { active = value; }

    /// A new copy, as the last child of the parent or as a root. No hook runs before all its fields are set.
    /// Throws LayoutError, and then leaves nothing behind.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;

private:
    LayoutElement root;
    bool active = true;
};

} // namespace Tamberlis
