/*
 * Loads the cats and the room into the shared data and tells the screens about them through
 * events. Changes go out as commands, and the new state and its events come from the pull that
 * follows an accepted one, not from the command itself. A refused or unanswered pull leaves the
 * data as it was and sends no event.
 */
#include "Platform/Base/Console.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Game/Network/Request.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr int CurrentCatState = 1;

/// The parts by slot; the first part of a slot wins.
Ref<IPartsDataSet> Furnish(const List<std::string>& partIds) {
    auto room = DataSetFactory::Instantiate<IPartsDataSet>();
    for (const auto& text : partIds) {
        // Text that is no number is looked up as id 0, and an id without a row costs only that
        // part, not the room.
        const auto* row = ShopDecorationConfig::GetConfig(TryParse<uint32_t>(text).value_or(0));
        if (!row) {
            Console::Warn("Skipped an unknown room part: " + text);
        } else if (const int slot = static_cast<int>(row->PartsTypo); !room->parts->Contains(slot)) {
            room->parts->Add(slot, row->Id);
        }
    }
    return room;
}

} // namespace

Task<> NetworkManager::PullCats() {
    const auto cats = co_await Request::AskList<Ref<IPetDataSet>>("pullCats");
    if (!cats) co_return;
    const auto user = DataSetManager::MyUser();
    const auto pets = DataSetManager::MyCat()->PetInfo();
    pets->clear();
    for (const auto& cat : *cats) {
        // A repeated id keeps the first cat in the map, though a later one in the current state
        // still sets `PetID` and sends its events.
        if (!pets->Contains(cat->Id)) pets->Add(cat->Id, cat);
        if (cat->State != CurrentCatState) continue;
        user->PetID = cat->Id();
        EventManager::Send(PanelEventHandlerId::CatStateValueChange, cat);
        EventManager::Send(PanelEventHandlerId::CatTurnLeft, cat->FavoriteItem());
    }
    // Sent once the map is complete; when no cat is current, it carries the `PetID` from before.
    EventManager::Send(PanelEventHandlerId::ChangeCat, user->PetID());
}

Task<bool> NetworkManager::ChangeCatState(uint32_t id, int state) {
    const auto cat = DataSetManager::MyCat()->PetInfo->At(id);
    co_return co_await Request::Command("changeCatStat", {{"a", cat->ObjectId()}, {"b", state}}, PullCats);
}

Task<bool> NetworkManager::SetCatAttribute(std::string catID, std::string type, std::string value) {
    const OrderedMap<std::string, std::string> attribute{{type, value}};
    return Request::Command("editAnCat", {{"a", catID}, {"b", attribute}}, PullCats);
}

Task<> NetworkManager::PullScenes() {
    const auto reply = co_await Request::Ask<ScenesResponse>("pullMyRoom");
    if (!reply) co_return;
    const uint32_t roomId = reply->Scene.empty() ? 0 : Parse<uint32_t>(reply->Scene);
    DataSetManager::MyUser()->SceneID = roomId;
    *DataSetManager::MyScene()->SceneInfo = {{roomId, Furnish(reply->Parts)}};
    EventManager::Send(PanelEventHandlerId::ItemChange);
    EventManager::Send(PanelEventHandlerId::SetBgOnInit, roomId);
}

Task<bool> NetworkManager::ChangeScene(uint32_t id) {
    return Request::Command("changeRoom", {{"a", id}}, PullScenes);
}

Task<bool> NetworkManager::ChangeDecoration(uint32_t addId, uint32_t takeId, bool ispull) {
    Request::Pairs pairs;
    // A zero id is left out of the body: 12 and 0 send only `a`, as the text "12".
    if (addId != 0) pairs.emplace_back("a", std::to_string(addId));
    if (takeId != 0) pairs.emplace_back("b", std::to_string(takeId));
    const auto reply = co_await Request::Ask<ScenesResponse>("changeAddon", pairs);
    // The pull is not awaited, so true may come before the room data is renewed.
    if (reply && ispull) PullScenes().Forget();
    co_return reply != nullptr;
}

} // namespace Tamberlis::inline Logic
