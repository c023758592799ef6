#pragma once

#include <cstdint>

#include "Platform/Tasks/Task.h"
#include "Scripts/Core/UIBind/PanelEvent.h"
#include "Scripts/Panels/Shared/ModelOf.h"
#include "Scripts/Panels/ShopDecoration/ShopDecorationDataSet.h"

namespace Tamberlis::Panels {

/// The decoration shop's cats: adopting, naming and choosing them, their story books, and the tutorial's steps there.
class CatsPage : public Tracked {
public:
    explicit CatsPage(ModelOf<ShopDecorationDataSet> view) : view(std::move(view)) {}

    /// Keeps the cards as they are while the shop has no list of cats.
    void ListCatsGenerate();
    /// Stirs the book of each cat that has an unread story day, as long as the shop is open.
    void StoryTweenInit();

    // These act on the card that sent the event.
    void BtnBuyCat(const PanelEvent& event);
    void SettingCat(const PanelEvent& event);
    void BtnShowCatStory(const PanelEvent& event);
    /// The card goes back to the stored name when the server does not take the new one.
    Task<> BtnChangeCatName(PanelEvent event);

    /// Once the shop has settled, points at what the tutorial wants done with the first cat.
    Task<> GuideInit();

private:
    bool ShowsOwnCat() const;
    void PointAtFirstCat(bool isFirstVisit);
    Task<> StoryTweenInitLater();
    void RestoreName(std::uint32_t catId);

    ModelOf<ShopDecorationDataSet> view;
};

} // namespace Tamberlis::Panels
