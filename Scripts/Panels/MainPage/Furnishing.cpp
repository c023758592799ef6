/*
 * Works out what choosing a part or room means and asks the user where something would be replaced
 * or belongs elsewhere. The decision is held in two ids, which SceneAssemblyChange sends off,
 * either at once or after the confirmation.
 */
#include "Scripts/Panels/MainPage/Furnishing.h"

#include "Platform/Base/Format.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::Panels {
namespace {

constexpr int ReplacePartTip = 33;

/// Offers to move into the room of that part, or to buy it first.
void OfferRoomOf(std::uint32_t id) {
    const std::uint32_t roomId = ItemId::SetHead(id);
    if (DataSetManager::IsItemHas(roomId))
        PanelManager::Show(PanelId::DecorationPrompt, id);
    else
        PanelManager::Show(PanelId::ShopPrompt, Format("{0}_{1}", PanelId::MainPage, roomId));
}

} // namespace

void Furnishing::TryChangeDecoration(std::uint32_t id) {
    // Forgets an earlier decision, so that it can't be carried out in place of this one.
    lowSceneAssemblyID = newSceneAssemblyID = 0;
    const std::uint32_t roomId = DataSetManager::MyUser()->SceneID;
    if (id == roomId) return;
    if (ItemId::SetHead(id) != roomId) return OfferRoomOf(id);

    const ShopDecorationConfig& part = ShopDecorationConfig::At(id);
    const auto room = DataSetManager::GetPartsInfo(roomId);
    if (room) lowSceneAssemblyID = room->parts->ValueOr(static_cast<int>(part.PartsTypo));
    // An empty slot leaves 0 and id, which places the part. A slot that holds id leaves id and 0,
    // which takes it out. Another part leaves both set, which needs the user's consent.
    if (lowSceneAssemblyID != id) newSceneAssemblyID = id;
    if (lowSceneAssemblyID == 0 || newSceneAssemblyID == 0) return SceneAssemblyChange();

    const std::string& replaced = ShopDecorationConfig::At(lowSceneAssemblyID).Name;
    Prompts::Confirm(ReplacePartTip, PanelEventHandlerId::SceneAssemblyChange, {replaced, part.Name}).Forget();
}

void Furnishing::SceneAssemblyChange() {
    EventManager::Send(PanelEventHandlerId::DoBGMove, newSceneAssemblyID);
    NetworkManager::ChangeDecoration(newSceneAssemblyID, lowSceneAssemblyID, true).Forget();
}

} // namespace Tamberlis::Panels
