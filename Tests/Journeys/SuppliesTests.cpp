/*
 * Checks the supplies shop: the order of goods, purchase limits, paging by swipe or by the tail,
 * tabs, and the purchase prompt. Tests enter through the hub and compare the shelf as a string of
 * letters, the page dots and the scroll position, which runs from 0 on the first page to 1 on the
 * last. Purchases go through the prompt, and the request log shows whether a refusal stayed on the
 * device.
 */
#include "Scripts/Panels/Shared/Shopping.h"
#include "Scripts/Panels/ShopItem/ShopItemPanel.h"
#include "Tests/Support/ShopJourney.h"

namespace Tamberlis::Panels {
namespace {

using testing::Contains;
using testing::IsEmpty;
using ShopEvent = ShopItemPanel::PanelEventId;

struct Supplies : ShopJourney {
    static constexpr int Shop = PanelId::ShopItem;

    static ShopItemDataSet& Shelf() { return Model<ShopItemDataSet>(Shop); }
    static float Position() { return Shelf().ScrollArea->HorizontalNormalizedPosition(); }
    /// The foods as A, B, C and so on, and "_" for an empty cell.
    static std::string Cells() {
        // The item's group minus 1001 gives the letter, so 1004001 is in group 1004 and becomes D.
        std::string cells;
        for (const auto& cell : Shelf().ListItems->Data())
            cells += ItemIdOf(*cell) == 0 ? '_' : static_cast<char>('A' + ItemId::Group(ItemIdOf(*cell)) - 1001);
        return cells;
    }
};

TEST_F(Supplies, TheFavouriteComesFirstAndPurchasesCountDownOnTheirPage) {
    // Seven foods remain, one more than a page of six can hold.
    DataSetManager::ShopItems()->ItemsNumber->At("100")->resize(7);
    DataSetManager::GetPetInfo(0)->FavoriteItem = "1004001";
    DataSetManager::GetItemInfo(1007001)->Num = 5;
    DataSetManager::GetItemInfo(1007001)->BuyNum = 2;
    EnterShop(HubEvent::ShowShopPage);
    // Read this as three rows of four cells. The left two columns are page one, with D, the
    // favourite, in front; the right two are page two, where G stands alone in cell 2.
    EXPECT_EQ(Cells(), "DBG_CA__EF__");
    EXPECT_EQ(Dots(Shop), "o.");

    SwipeList(-200);
    // Cell 3 is empty, so tapping it must not open the prompt.
    Tap(Shop, ShopEvent::ShowItemInfoPage, 3);
    EXPECT_FALSE(IsShown(Prompt));
    // Two of five are already bought, which leaves three purchases. The page must stay where it is
    // throughout.
    for (const char* left : {"3/5", "2/5", "1/5"}) {
        EXPECT_EQ(Shelf().ListItems[2].TextLimitNumber(), left);
        Tap(Shop, ShopEvent::ShowItemInfoPage, 2);
        ConfirmPurchase();
    }
    EXPECT_EQ(Dots(Shop), ".o");
    EXPECT_NEAR(Position(), 1, 0.001);
    EXPECT_EQ(Shelf().TextMoneyFund(), std::to_string(DataSetManager::GetBalance(DataSetManager::Fund)));

    RequestNames();
    Tap(Shop, ShopEvent::ShowItemInfoPage, 2);
    Tap(Prompt, PromptEvent::Sure);
    // With the limit reached, the purchase is refused on the device and no request leaves.
    DismissTip(329);
    EXPECT_THAT(RequestNames(), IsEmpty());
}

TEST_F(Supplies, TheTailTurnsThePagesAndATabStartsAtItsFirst) {
    // Leaves the toys tab without goods for the end of the test.
    DataSetManager::ShopItems()->Items->Remove("3");
    EnterShop(HubEvent::ShowShopPage);
    // A pull of 30 is too short to turn the page. A pull of 90 turns it, but neither direction
    // goes past the first or last page.
    for (const auto& [way, dots] : {std::pair{30.0f, "o."}, {-90, "o."}, {90, ".o"}, {90, ".o"}}) {
        SwipeTail(way);
        EXPECT_EQ(Dots(Shop), dots) << way;
    }
    // Tapping the open tab keeps its page, while changing to another starts at the first.
    Tap(Shop, ShopEvent::ShowFoodPage);
    EXPECT_NEAR(Position(), 1, 0.001);
    Tap(Shop, ShopEvent::ShowCleanPage);
    EXPECT_EQ(Dots(Shop), "o.");
    EXPECT_NEAR(Position(), 0, 0.001);

    Tap(Shop, ShopEvent::ShowToysPage);
    SwipeTail(90);
    // An empty tab still shows one page of six blank cells, with one dot and nowhere to turn.
    EXPECT_EQ(Cells(), "______");
    EXPECT_EQ(Dots(Shop), "o");
}

TEST_F(Supplies, TheTailIsExplainedOnceForBothShops) {
    EnterStore();
    Tap(Hub, HubEvent::ShowShopPage);
    EXPECT_TRUE(Shelf().TailTipActive);
    // Touching the tail dismisses the explanation, and the decoration shop must then not give it
    // again.
    Tap(Shop, ShopEvent::PointPress);
    Tap(Shop, ShopEvent::ShowRightPage);
    EXPECT_FALSE(IsShown(Shop) || Model<ShopDataSet>(PanelId::ShopDecoration).TailTipActive);
}

TEST_F(Supplies, ThePromptRefusesWhatIsTooDearAndClosesForWhatIsNotOnSale) {
    RequestNames();
    Show(Prompt, "1015_700103");
    EXPECT_THAT(Texts(Prompt), Contains("800"));
    Tap(Prompt, PromptEvent::Sure);
    // The balance does not cover the 800, so the prompt refuses by itself without asking the
    // server.
    DismissTip(322);
    for (const char* unknown : {"1014_1999001", "1015_1000099", "1015_5001001"}) {
        // The prompt must close itself for these goods instead of showing an offer.
        Show(Prompt, unknown);
        EXPECT_FALSE(IsShown(Prompt)) << unknown;
    }
    EXPECT_THAT(RequestNames(), IsEmpty());
}

} // namespace
} // namespace Tamberlis::Panels
