/*
 * Keeps a table, one per run, from bundle path to the open bundle and the living asset. Both are
 * weak references, so the table itself keeps nothing in memory.
 */
#include "Platform/Assets/Assets.h"

#include <map>

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Base/RunState.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis {

struct Assets::State {
    std::map<std::string, Slot> Slots;
    AtlasProvider Provider;
};

// An unknown path gets an empty slot. References to slots stay valid while others are added, as
// std::map does not move its entries.
Assets::Slot& Assets::SlotOf(const std::string& bundlePath) {
    return RunState<State>().Slots[bundlePath];
}

// The living asset comes first, so it is found even after its bundle was closed. Otherwise an open
// bundle decodes it now.
Ref<Asset> Assets::FindInBundle(const std::string& bundlePath) {
    const Slot& slot = SlotOf(bundlePath);
    if (auto living = slot.Living.lock()) return living;
    const auto bundle = slot.Bundle.lock();
    return bundle ? bundle->LoadAsset(bundlePath) : nullptr;
}

void Assets::RequestAtlas(std::string atlasName, AtlasHandler loaded) {
    if (const auto& provider = RunState<State>().Provider) provider(std::move(atlasName), std::move(loaded));
}

void Assets::SetAtlasProvider(AtlasProvider provider) {
    RunState<State>().Provider = std::move(provider);
}

Task<> Assets::UnloadUnused() {
    for (const auto& [path, slot] : RunState<State>().Slots) {
        // Only the bundle's own reference goes; an asset that a user or another living asset holds
        // stays.
        if (const auto bundle = slot.Bundle.lock()) bundle->ReleaseAsset();
    }
    return NextFrame();
}

} // namespace Tamberlis
