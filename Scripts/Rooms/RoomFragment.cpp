/*
 * Keeps a room's view in step with the parts placed in it and scrolls to a part when an event asks
 * for it. Loading binds the room's set of parts to a handler that sets one flag per part id, and
 * unloading drops that binding. The scroll listeners stand only between enable and disable, so
 * both calls must stay paired.
 */
#include "Scripts/Rooms/RoomFragment.h"

#include "Platform/Base/Parse.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Hub/ShopDecorationManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis::Fragments {

void RoomFragment::OnLoad() {
    Fragment::OnLoad();
    // Drops the binding of an earlier load before the early return below could leave it standing.
    eventSet.Dispose();
    const auto placed = DataSetManager::GetPartsInfo(RoomId());
    if (!placed) return;
    eventSet.BindHandler(*placed, &IPartsDataSet::parts, [this](auto&, const auto& parts) { PartsHandler(*parts); });
}

void RoomFragment::OnUnload() {
    Fragment::OnUnload();
    eventSet.Dispose();
}

void RoomFragment::OnEnable() {
    EventManager::AddListener(PanelEventHandlerId::DoBGMove, {this, &RoomFragment::DoBGMove});
}

void RoomFragment::OnDisable() {
    EventManager::RemoveListener(PanelEventHandlerId::DoBGMove, {this, &RoomFragment::DoBGMove});
}

void RoomFragment::PartsHandler(const OrderedMap<int, std::uint32_t>& parts) {
    const List<std::uint32_t> placed = parts.Values();
    for (const std::uint32_t id : ShopDecorationManager::GetPartIds(RoomId())) {
        // Sets the flag of every part the table gives the room, so a part that was taken away is
        // turned off.
        View().Set(RoomDataSet::FlagOf(id), placed.Contains(id));
    }
}

void RoomFragment::DoBGMove(const Object& partId) {
    RoomDataSet& view = View();
    view.DoMovePos = false;
    const auto part = view.TransformRoot->Owner().Find(partId.ToString());
    // Text that is no number is looked up as id 0. Without a part or a row the flag stays down and
    // nothing scrolls.
    const auto* row = ShopDecorationConfig::GetConfig(TryParse<std::uint32_t>(partId.ToString()).value_or(0));
    if (!part || !row) return;
    const Vector3 content = part->GetTransform().InverseTransformPoint(view.UIContent->GetTransform().Position());
    // The target must be set before the flag rises, since that starts the scroll. An offset of
    // -300 with an Amendment of 20 gives -280.
    view.UIContent->MoveX = content.x + static_cast<float>(row->Amendment);
    view.DoMovePos = true;
}

void Background9001Fragment::OnEnable() {
    RoomFragment::OnEnable();
    EventManager::AddListener(PanelEventHandlerId::TweenMove, {this, &Background9001Fragment::TweenMove});
    EventManager::AddListener(PanelEventHandlerId::TweenMoveStop, {this, &Background9001Fragment::TweenMoveStop});
}

void Background9001Fragment::OnDisable() {
    RoomFragment::OnDisable();
    EventManager::RemoveListener(PanelEventHandlerId::TweenMove, {this, &Background9001Fragment::TweenMove});
    EventManager::RemoveListener(PanelEventHandlerId::TweenMoveStop, {this, &Background9001Fragment::TweenMoveStop});
}

} // namespace Tamberlis::Fragments
