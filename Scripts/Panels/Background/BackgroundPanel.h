#pragma once

#include <cstdint>

#include "Scripts/Actors/CatManager.h"
#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Background/CatWish.h"
#include "Scripts/Panels/Background/HomeRooms.h"

namespace Tamberlis::inline Logic {
struct ConsumeItemResponse;
}

namespace Tamberlis::Panels {

/// The cat's home: the current room with the current cat in it. It stays open below every other screen, which drive it
/// through app events, and it sends no request.
class BackgroundPanel : public Panel<BackgroundDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Background, PanelType::Widget};
    enum class PanelEventId { Close = 1000, BtnBgClick = 1010, BtnClickCat = 1110, BtnClickfavorLeft = 1111 };

    PanelEventCollection PanelEvents() override;

private:
    void OnLoad() override;
    void RegisterEvents() override;
    void OnShow(const Object& param) override;

    void OpenFirstScreens();
    void RegisterCatEvents();
    Task<> Catchang(std::uint32_t catId);
    Task<> LoadCatAsync(CancellationToken token, std::uint32_t catId);
    void BtnCatNear();
    void BtnCatGoAway();
    void BtnCatEnable();
    void BtnChangeCatClothes(Ref<ConsumeItemResponse> reply);
    void BtnCatUseItem(Ref<ConsumeItemResponse> reply);
    CatManager& Cats() const { return *GetComponent<CatManager>(); }

    HomeRooms rooms{DataSet};
    CatWish wish{DataSet};
    /// Each cat is made once and then kept.
    OrderedMap<std::uint32_t, Handle<SceneObject>> cats;
    Ref<CancelableTask<std::uint32_t>> loadCatTask;
};

} // namespace Tamberlis::Panels
