/*
 * Feeds, washes and plays with the cat from the item drawer, and checks the particles, the gauges,
 * the stacks of items and the requests that result. Tests open a group of items, use or drag one,
 * and let the app's time run so that answers and animations can finish. Some write pet data or
 * config values directly to reach states that would take long to play to. Reading the request
 * names empties their record, so each reading covers what was sent since the last.
 */
#include "Platform/Base/Parse.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Background/BackgroundPanel.h"
#include "Tests/Support/HomeJourney.h"

namespace Tamberlis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr std::uint32_t Fish = 1001001, Milk = 1002001;

struct CatCare : HomeJourney {
    // Counts the particle objects under the main panel itself, independent of the model's own
    // list.
    static int ShownParticles() {
        return PanelManager::Find(Main)->Owner().GetComponentsInChildren<DOCatParticle>().Count();
    }
};

TEST_F(CatCare, TheWishedItemBringsParticlesHeartsAndNewValues) {
    const auto& home = Model<Panels::BackgroundDataSet>(PanelId::Background);
    const auto& wish = ShopItemsConfig::At(Parse<std::uint32_t>(DataSetManager::GetPetInfo(0)->FavoriteItem));
    Tap(PanelId::Background, Panels::BackgroundPanel::PanelEventId::BtnClickfavorLeft);
    EXPECT_THAT(Texts(PanelId::SystemPrompt), Contains(testing::HasSubstr(wish.Name)));
    DismissTip(6);

    Grant({wish.Id});
    const List<Event> pages{Event::ShowFoodItemsPage, Event::ShowShowerItemsPage, Event::ShowToysItemsPage};
    // Kinds 1, 2 and 3 match the pages in this order, so a wish of kind 2 opens the second one.
    Expand(pages[ItemId::Kind(wish.Id) - 1], wish.Id);
    Use(0);
    EXPECT_THAT(RequestNames(), ElementsAre("consumeItem", "pullInventory"));
    EXPECT_FALSE(home.ActiveFavorLeft);

    int mostParticles = 0;
    // Particles come and go, so the count is sampled every tenth of a second for 5.5 seconds and
    // its peak is compared with the config.
    for (int tenth = 0; tenth < 55; ++tenth) {
        app->Wait(0.1);
        mostParticles = std::max(mostParticles, ShownParticles());
    }
    EXPECT_EQ(mostParticles, wish.Special_Drop);
    EXPECT_EQ(home.CanvasRedheart->Alpha(), 1);
    // The heart is still fully visible after 5.5 seconds and gone at 5.9.
    app->Wait(0.4);
    EXPECT_EQ(home.CanvasRedheart->Alpha(), 0);
    app->Wait(4);
    EXPECT_EQ(ShownParticles(), 0);
    EXPECT_THAT(RequestNames(), ElementsAre("pullCats"));
    EXPECT_THAT(Texts(Main), Contains("100%"));
}

TEST_F(CatCare, AFullCatRefusesFoodButStillPlays) {
    Expand(Event::ShowFoodItemsPage, Fish);
    // Set after the page is open and right before the use, so that the use meets a full cat.
    DataSetManager::GetPetInfo(0)->HungryValue = 100;
    Use(0);
    DismissTip(5);
    EXPECT_THAT(RequestNames(), IsEmpty());

    Expand(Event::ShowToysItemsPage, 3001001);
    Use(0);
    EXPECT_THAT(Requests("consumeItem"), SizeIs(1));
    // The page of clothes has no gauge for the particles to fly to.
    app->Wait(1.5);
    // Makes sure that particles are in flight when the page changes; otherwise the last check
    // would prove nothing.
    ASSERT_GT(View().ListCatParitcle->Count(), 0);
    Tap(Main, Event::ShowClothesItemsPage);
    app->Wait(8);
    EXPECT_EQ(ShownParticles(), 0);
}

TEST_F(CatCare, ADragOutlivesARefreshOnlyWhileItsPlaceHoldsItsItem) {
    Expand(Event::ShowFoodItemsPage, Fish);
    // With half a second of latency the item is picked up before the answer arrives, and the
    // refresh comes during the drag.
    app->Network().SetLatency(0.5);
    for (const auto [second, uses] : {std::pair{2, 1}, {0, 2}}) {
        Use(0);
        PickUp(second);
        app->Wait(1.5);
        Drop();
        EXPECT_FALSE(View().ActiveItemMove);
        EXPECT_THAT(Requests("consumeItem"), SizeIs(uses));
        // Feeding filled the cat; without this the next use could be refused.
        DataSetManager::GetPetInfo(0)->HungryValue = 0;
    }
}

TEST_F(CatCare, AGroupThatIsUsedUpLeavesThePage) {
    Expand(Event::ShowFoodItemsPage, Milk);
    const int groups = View().ListPageItems->Count();
    Use(0);
    // The single milk is gone, so its group goes too and the open list closes.
    EXPECT_EQ(View().ListPageItems->Count(), groups - 1);
    EXPECT_FALSE(View().ActiveItemList);
}

TEST_F(CatCare, StacksShowTheirFreshnessAndAnUnknownOneHidesNoOther) {
    const int keeps = ShopItemsConfig::At(Fish).Conserve;
    Json stacks = {{{"Id", 1001999}}};
    for (const int left : {keeps * 7 / 10, keeps / 2, 45 * 60 + 30, -5}) {
        // Dates the stack so that exactly "left" seconds of its keeping time remain; a negative
        // value makes it expired.
        stacks.push_back({{"Id", Fish}, {"t", Clock::UtcNow().ToUnixSeconds() + left - keeps}});
    }
    app->Network().Reply("pullInventory", stacks.dump());
    NetworkManager::PullInventory().Forget();
    Expand(Event::ShowFoodItemsPage, Fish);
    EXPECT_THAT(TakeErrors(), ElementsAre("ConfigInfoNotFind: 1001999"));

    List<std::string> shown;
    for (const auto& stack : View().ListItem->Data()) {
        const char* colour = stack->ActiveItemBgRed ? "red " : stack->ActiveItemBgYellow ? "yellow " : "green ";
        shown.push_back(colour + stack->TextRemainderTime());
    }
    // With 72 hours of keeping time, 7/10 leaves 50.4 hours, shown as 50. Half is 36 hours, but a
    // little time has passed, so 35 full hours remain. 2730 seconds give 45 minutes, and the
    // expired stack has no time to show.
    EXPECT_THAT(shown, ElementsAre("green 50h", "yellow 35h", "red 45m", "red "));
    EXPECT_EQ(View().ListItem[0].CustomData->As<int>(), 2);

    TapItem(Fish);
    EXPECT_THAT(Texts(Main), testing::IsSupersetOf({"小鱼干", "可保存72小时", "+30"}));
    Tap(Main, Event::CloseItemTips);
    EXPECT_FALSE(View().ActiveTipsPage);
}

TEST_F(CatCare, GaugesOnlyClimbAndAreRefreshedWhileTheDrawerIsOpen) {
    Tap(Main, Event::ShowItemsWidget);
    app->Wait(4);
    const float fill = View().FillFood;
    // An empty gauge is drawn at 0.255 and a full one at 1, so 70% is 0.255 + 0.7 * 0.745 =
    // 0.7765, give or take the tolerance.
    EXPECT_NEAR(fill, 0.255 + 0.7 * 0.745, 0.028);
    const auto cat = DataSetManager::GetPetInfo(0);
    cat->HungryValue = 50;
    // This start lies 1439 minutes back, one short of 24 hours, so its mark still shows; the other
    // has reached 24 hours and its mark is off.
    cat->GetBuffTimeA = DataSetManager::GetToday().AddMinutes(1 - 24 * 60);
    cat->GetBuffTimeB = DataSetManager::GetToday().AddHours(-24);
    EventManager::Send(PanelEventHandlerId::CatStateValueChange, cat);
    // The value fell to 50, yet the fill stays where it was while the text follows.
    EXPECT_EQ(View().FillFood(), fill);
    EXPECT_EQ(View().TextDegreeHungry(), "50%");
    EXPECT_TRUE(View().ActiveFood && !View().ActiveClean);

    RequestNames();
    app->Wait(60);
    EXPECT_THAT(RequestNames(), ElementsAre("pullCats"));

    // Closing the page closes the drawer.
    Expand(Event::ShowFoodItemsPage, Fish);
    PanelManager::Close(Main);
    // Longer than the refresh interval, so a timer that had outlived the page would have sent a
    // request.
    app->Wait(61);
    EXPECT_THAT(RequestNames(), IsEmpty());
    Show(Main);
    EXPECT_FALSE(View().ActiveItemWidget);
    Expand(Event::ShowFoodItemsPage, Fish);
}

TEST_F(CatCare, AGaugeWhoseMaximumIsZeroStaysEmpty) {
    // Changes the loaded row in place, before the drawer reads it.
    const_cast<ShopCatsConfig&>(ShopCatsConfig::At(DataSetManager::MyUser()->PetID)).Food_value = 0;
    Tap(Main, Event::ShowItemsWidget);
    app->Wait(5);
    // A positive value over a maximum of zero is the case that must give an empty gauge and 0%;
    // with a value of 0 the test would miss it.
    ASSERT_GT(DataSetManager::GetPetInfo(0)->HungryValue(), 0);
    EXPECT_NEAR(View().FillFood(), 0.255, 0.028);
    EXPECT_EQ(View().TextDegreeHungry(), "0%");
}

TEST_F(CatCare, AStackOfUnknownRarityIsListedWithoutAMark) {
    const_cast<ShopItemsConfig&>(ShopItemsConfig::At(Milk)).Rarity = 5;
    for (const auto [item, marks] : {std::pair{Fish, 1}, {Milk, 0}}) {
        Expand(Event::ShowFoodItemsPage, item);
        const auto& stack = View().ListItem[PlaceOf(item)];
        // Adds the four flags as numbers: one mark for the known rarity, none for the unknown.
        EXPECT_EQ(stack.ActiveLine1() + stack.ActiveLine2() + stack.ActiveLine3() + stack.ActiveLine4(), marks);
    }
}

TEST_F(CatCare, WithoutACatNothingIsUsed) {
    Start();
    // Both empty answers are queued before the home is entered, so the cats fetched there come
    // back as none.
    app->Network().Reply("pullCats", "[]");
    app->Network().Reply("pullCats", "[]");
    app->EnterHome();
    EXPECT_THAT(Texts(Main), Contains("小窝"));
    Expand(Event::ShowFoodItemsPage, Fish);
    Use(0);
    EXPECT_THAT(RequestNames(), IsEmpty());
}

} // namespace
} // namespace Tamberlis
