#pragma once

#include "Scripts/Panels/Shared/ShopDataSet.h"
#include "Scripts/Panels/ShopPrompt/ShopPromptPanel.h"
#include "Scripts/Panels/StorePage/StorePagePanel.h"
#include "Tests/Support/HomeJourney.h"

namespace Tamberlis {

/// A journey from the main page into the store.
class ShopJourney : public HomeJourney {
protected:
    using HubEvent = Panels::StorePagePanel::PanelEventId;
    using PromptEvent = Panels::ShopPromptPanel::PanelEventId;
    static constexpr int Hub = PanelId::StorePage;
    static constexpr int Prompt = PanelId::ShopPrompt;
    static constexpr int PurchasedTip = 31;

    void EnterStore() { Tap(Main, Event::ShowStore); }

    /// Also makes the press that ends the first visit's tip; later that touches nothing.
    void EnterShop(HubEvent door) {
        EnterStore();
        Tap(Hub, door);
        app->TapAt({375, 20});
        RequestNames();
    }

    void Give(std::uint32_t currency, std::uint32_t amount) {
        NetworkManager::TestGetItem(currency, amount).Forget();
        app->Wait(0.5);
    }

    /// Agrees to the open purchase prompt, and acknowledges the message that follows.
    void ConfirmPurchase() {
        Tap(Prompt, PromptEvent::Sure);
        DismissTip(PurchasedTip);
    }

    void Swipe(Vector2 from, Vector2 way) {
        app->Drag(from, from + way);
        app->Wait(1);
    }
    void SwipeList(float right) { Swipe({375, 700}, {right, 0}); }
    void SwipeTail(float right) { Swipe({375, 1250}, {right, 0}); }

    /// The page dots, "o" for a lit one.
    static std::string Dots(int shop) {
        std::string dots;
        for (const auto& dot : Model<Panels::ShopDataSet>(shop).ListPageNumber->Data())
            dots += dot->ActivePageNumber ? 'o' : '.';
        return dots;
    }
};

} // namespace Tamberlis
