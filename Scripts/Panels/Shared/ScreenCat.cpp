/*
 * Loads a cat's layout on first use, then switches between the kept objects by activating one.
 */
#include "Scripts/Panels/Shared/ScreenCat.h"

#include "Platform/Scene/Prefab.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {

Task<Handle<SceneObject>> ScreenCat::Show(std::uint32_t catId, Handle<SceneObject> parent) {
    for (const auto& [id, cat] : cats) cat->SetActive(false);
    if (!cats.contains(catId)) {
        // The name is that of the hub's current cat, so `catId` must be its id, or the wrong cat
        // is kept under it.
        const std::string name = prefix + DataSetManager::CatName();
        const auto layout = co_await ResourceMgr::Instance().Load<Prefab>("Res/Prefabs/Spine/" + name + ".prefab");
        // Copies of an inactive layout start hidden.
        layout.Resource->SetActive(false);
        cats[catId] = layout.Resource->Instantiate(&*parent);
        cats[catId]->SetName(name);
    }
    cats[catId]->SetActive(true);
    co_return cats[catId];
}

} // namespace Tamberlis::Panels
