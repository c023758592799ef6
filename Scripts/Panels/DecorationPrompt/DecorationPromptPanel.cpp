/*
 * Asks whether the cat should move into a room and carries out the answer. OnShow splits the id it
 * is given into a room and an optional part, and PromptBtnSure chooses by these two what to do.
 */
#include "Scripts/Panels/DecorationPrompt/DecorationPromptPanel.h"

#include "Platform/Base/Text.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis::Panels {
namespace {

constexpr int MoveQuestionTip = 23;
constexpr const char* RoomNameMarker = "/“房间名字”/";

} // namespace

PanelEventCollection DecorationPromptPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &DecorationPromptPanel::Close},
        {PanelEventId::Sure, &DecorationPromptPanel::PromptBtnSure},
    };
}

void DecorationPromptPanel::OnShow(std::uint32_t id) {
    bgID = ItemId::SetHead(id);
    // An id that is its own set head names the room itself, which leaves no part to place.
    decorationID = id == bgID ? 0 : id;
    const ShopDecorationConfig* room = ShopDecorationConfig::GetConfig(bgID);
    if (!room || bgID == DataSetManager::MyUser()->SceneID) return Close();
    DataSet->TextPromptContent = Text::Replace(TipsConfig::At(MoveQuestionTip).Tips, RoomNameMarker, room->Name);
}

void DecorationPromptPanel::PromptBtnSure() {
    if (decorationID == 0) {
        DataSetManager::SetBgAssembly(bgID);
    } else {
        // The move is started before the part is placed in the new room. Neither call is awaited,
        // so the prompt closes at once.
        NetworkManager::ChangeScene(bgID).Forget();
        NetworkManager::ChangeDecoration(decorationID, 0, true).Forget();
    }
    Close();
}

} // namespace Tamberlis::Panels
