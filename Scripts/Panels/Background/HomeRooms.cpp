/*
 * Shows rooms of the home and changes their parts in the local data. A room is loaded on the first
 * request and kept by key; a later request hides the other loaded rooms and activates it again.
 * Parts sit in a map by slot, and each change there is followed by a bind event for the views.
 * Placing a part that belongs to another room also asks for that room to be shown.
 */
#include "Scripts/Panels/Background/HomeRooms.h"

#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {
namespace {

constexpr std::uint32_t TutorialParts[] = {90010201, 90010301, 90010401, 90010501, 90010502,
                                           90010503, 90010601, 90010701, 90010801, 90010901};

// Callers have to test the result, as there may be no data for the user's scene.
Ref<IPartsDataSet> CurrentParts() {
    return DataSetManager::MyScene()->SceneInfo->ValueOr(DataSetManager::MyUser()->SceneID);
}

bool IsPartOn(std::uint32_t partId) {
    const auto room = CurrentParts();
    return room && room->parts->Values().Contains(partId);
}

/// Empties the part's slot, whichever part is in it.
void SetSinglePartOff(std::uint32_t partId) {
    const auto* row = ShopDecorationConfig::GetConfig(partId);
    const auto room = CurrentParts();
    if (!row || !room) return;
    room->parts->Remove(static_cast<int>(row->PartsTypo));
    room->SendBindEvent(room->parts.Name());
}

} // namespace

Task<> HomeRooms::SetBgOn(std::uint32_t roomId) {
    if (!DataSetManager::IsItemHas(roomId)) co_return;
    const std::string key = GroupKey(roomId);
    // This tests the key and not the handle: a room that is loading, or whose load has failed, is
    // not loaded again.
    if (!bgFragments.Contains(key)) co_return co_await AddRoom(key);
    for (const auto& [name, other] : bgFragments) {
        if (other && name != key) other->Owner().SetActive(false);
    }
    if (const auto room = bgFragments.At(key)) {
        room->Load();
        Reveal(*room);
    }
}

Task<> HomeRooms::AddRoom(std::string key) {
    // The key is taken before the wait, so a second request during the load does not make the room
    // twice.
    bgFragments.Add(key, nullptr);
    const auto room = co_await PanelManager::LoadFragment(key);
    if (!room) co_return;
    room->Owner().SetParent(&view->BgTransform->Owner(), false);
    room->Owner().SetName(key);
    bgFragments[key] = room;
    Reveal(*room);
}

void HomeRooms::Reveal(BasePanel& room) {
    // Activated before the listeners are told, so they get the scroll view of a room that is on.
    // The room must have a ScrollView.
    room.Owner().SetActive(true);
    Shown.Invoke(*room.GetComponent<ScrollView>());
}

void HomeRooms::SetSinglePartOn(std::uint32_t partId) {
    const auto* row = ShopDecorationConfig::GetConfig(partId);
    // In guide mode ownership is not asked for, which lets the tutorial place parts the user does
    // not have.
    if (!row || (!DataSetGameConfig::GuideMode() && !DataSetManager::IsItemHas(partId))) return;
    const auto room = DataSetManager::GetPartsInfo(partId);
    if (!room) return;
    if (ItemId::SetHead(partId) != DataSetManager::MyUser()->SceneID) SetBgOn(ItemId::SetHead(partId)).Forget();
    // Parts with the same PartsTypo share one slot, so the newer takes the place of the older.
    const int slot = static_cast<int>(row->PartsTypo);
    if (const auto* placed = room->parts->Find(slot)) SetSinglePartOff(*placed);
    (*room->parts)[slot] = partId;
    room->SendBindEvent(room->parts.Name());
}

void HomeRooms::BtnChangeBgParts(std::uint32_t partId) {
    // Only the current scene is searched, so a part not found there takes the placing path, even
    // if it belongs to another room.
    IsPartOn(partId) ? SetSinglePartOff(partId) : SetSinglePartOn(partId);
}

void HomeRooms::GuideSetPartsOn() {
    for (const std::uint32_t partId : TutorialParts) SetSinglePartOn(partId);
}

void HomeRooms::GuideSetPartsOff() {
    // Removal empties a slot whichever part is in it, so without this test a call outside the
    // tutorial would take out the user's own parts.
    if (!DataSetGameConfig::GuideMode()) return;
    for (const std::uint32_t partId : TutorialParts) SetSinglePartOff(partId);
}

} // namespace Tamberlis::Panels
