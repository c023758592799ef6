#pragma once

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/System/SystemDataSet.h"

namespace Tamberlis::Panels {

/// The settings: who is logged in, the music and sound switches, the documents and the way out.
class SystemPanel : public Panel<SystemDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::System, PanelType::Popup};
    enum class PanelEventId { Close = 1000, CatBook, Private, Tips, Logout, Agreement, btnMusic, btnSound };

    PanelEventCollection PanelEvents() override;

private:
    void OnShow(const Object& param) override;
    void OnClose() override { avatarLoad.Cancel(); }

    void LoadAvatar(const std::string& address);
    void MusicInit();
    void btnMusic();
    void btnSound();

    CancellationSource avatarLoad;
};

} // namespace Tamberlis::Panels
