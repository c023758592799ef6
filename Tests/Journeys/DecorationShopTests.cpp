/*
 * Plays through the shop for cats, rooms and clothes: buying, renaming, switching, claiming set
 * gifts and exchanging currency. The fixture gives money or items first, enters through the hub,
 * taps cards by their index and reads the result from the card data, the visible texts or the
 * recorded requests. Several tests start the application again to see whether the server kept a
 * change. A purchase and a move into a room are confirmed in different prompts, so tests that do
 * both call ConfirmPurchase and ConfirmMove in that order.
 */
#include "Platform/Input/Keyboard.h"
#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Panels/DecorationPrompt/DecorationPromptPanel.h"
#include "Scripts/Panels/LuckyPrompt/LuckyPromptPanel.h"
#include "Scripts/Panels/ShopDecoration/ShopDecorationPanel.h"
#include "Tests/Support/ShopJourney.h"

namespace Tamberlis::Panels {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using enum ShopDecorationPanel::PanelEventId;

constexpr int Shop = PanelId::ShopDecoration;
constexpr std::uint32_t Tuxedo = 700102, FirstRoom = 90010101, SeaRoom = 90020101, ShellBed = 90020301;

struct DecorationShop : ShopJourney {
    static ShopDecorationDataSet& Cards() { return Model<ShopDecorationDataSet>(Shop); }
    void Enter() { EnterShop(HubEvent::ShowAdoptCatPage); }
    void GoHome() {
        Tap(Shop, Close);
        Tap(Hub, HubEvent::Close);
    }
    void ConfirmMove() { Tap(PanelId::DecorationPrompt, DecorationPromptPanel::PanelEventId::Sure); }
    // Lists what has been placed in a room. The room must already be known to the client, because
    // its info is dereferenced without a check.
    static List<std::uint32_t> Furniture(std::uint32_t room) {
        return DataSetManager::GetPartsInfo(room)->parts->Values();
    }
};

TEST_F(DecorationShop, ACatIsAdoptedNamedAndTakenHome) {
    Give(DataSetManager::CatMoney, 30);
    Enter();
    Tap(Shop, BtnBuyCat, 1);
    Tap(Prompt, PromptEvent::Sure);
    EXPECT_EQ(Cards().TextMoneyCats(), "0");
    // The day of adoption counts as day 1.
    EXPECT_EQ(Cards().ListCats[1].TextCatAdoptDays(), "1天");

    app->TapText("墨墨");
    Keyboard::Press(Key::SelectAll);
    Keyboard::Commit("煤球");
    // Tapping elsewhere ends the typing, and the rename must reach the server along with the
    // switch. The button for choosing a cat then shows on the other one.
    Tap(Shop, SettingCat, 1);
    EXPECT_TRUE(Cards().ListCats[0].ActiveBtnSetCat && !Cards().ListCats[1].ActiveBtnSetCat);
    GoHome();
    EXPECT_THAT(Texts(Main), Contains(HasSubstr("煤球")));

    // The new start on 9 March must bring back the chosen cat and its name from the server, now
    // with the adult picture and no remaining time.
    StartAtHome("2026-03-09T13:00:00+08:00");
    EXPECT_EQ(DataSetManager::MyUser()->PetID, Tuxedo);
    Show(Shop);
    EXPECT_EQ(Cards().ListCats[1].InputCatName(), "煤球");
    EXPECT_EQ(Cards().ListCats[1].SpriteIcon(), "700102_adult");
    EXPECT_FALSE(Cards().ListCats[1].ActiveTime);
}

TEST_F(DecorationShop, ARenameThatFailsIsTakenBackAndCanBeTriedAgain) {
    Enter();
    // Fails one request, so the first round shows the old name again and the second keeps the new
    // one. Typing the same name twice has to send a request each time; the count stays at 1
    // because each look takes the requests recorded since the one before.
    app->Network().Drop("editAnCat");
    for (const char* shown : {"橘子", "团子"}) {
        app->Type(Shop, "InputCatName", "团子");
        app->Wait(0.5);
        EXPECT_THAT(Texts(Shop), Contains(shown));
        EXPECT_EQ(Requests("editAnCat").Count(), 1);
    }
    TakeErrors();
}

TEST_F(DecorationShop, TheBookStirsUntilTodaysStoryIsRead) {
    // Waits before looking, so that the answer reflects a settled animation.
    const auto stirs = [this] {
        app->Wait(1);
        return Cards().ListCats[0].StoryTween->GetTween()->IsPlaying();
    };
    Enter();
    EXPECT_TRUE(stirs());
    Tap(Shop, BtnShowCatStory, 0);
    EXPECT_TRUE(IsShown(PanelId::Book));
    // Restarting on the same day keeps the story read; the next day brings a new one.
    for (const auto& [now, isNew] :
         {std::pair{"2026-03-02T13:00:00+08:00", false}, {"2026-03-03T13:00:00+08:00", true}}) {
        StartAtHome(now);
        Show(Shop);
        EXPECT_EQ(stirs(), isNew) << now;
    }
    // The animation was playing at the end of the loop, so here it is the closing that stops it.
    PanelManager::Close(Shop);
    EXPECT_FALSE(stirs());
}

TEST_F(DecorationShop, DotsAndListsStayOnTheSamePage) {
    Enter();
    SwipeList(-200);
    // A refresh of the cats and a visit to another panel both happen while the second page is
    // open, and neither may send the list back to the first.
    NetworkManager::PullCats().Forget();
    Tap(Shop, BtnBuyCat, 3);
    Tap(PanelId::LuckyDraw, Close);
    EXPECT_EQ(Dots(Shop), ".o");
    EXPECT_NEAR(Cards().ScrollCatsRect->HorizontalNormalizedPosition(), 1, 0.001);

    Tap(Shop, ShowBgPage);
    EXPECT_EQ(Dots(Shop), "o..");
    SwipeTail(90);
    SwipeList(-200);
    EXPECT_EQ(Dots(Shop), "..o");
    // The same list object is kept for all later checks. Its position is 1 at the top and 0 at the
    // bottom.
    const auto parts = Cards().ListBackground[2].ScrollListPartsRect.Get();
    for (int swipe = 0; swipe < 4; ++swipe) Swipe({375, 900}, {0, -200});
    EXPECT_NEAR(parts->VerticalNormalizedPosition(), 0, 0.001);
    // Leaving the room and coming back returns its parts list to the top.
    SwipeList(200);
    SwipeList(-200);
    EXPECT_NEAR(parts->VerticalNormalizedPosition(), 1, 0.001);

    Tap(Shop, ShowCatsPage);
    EXPECT_EQ(Dots(Shop), "o.");
    EXPECT_NEAR(Cards().ScrollCatsRect->HorizontalNormalizedPosition(), 0, 0.001);
}

TEST_F(DecorationShop, ARoomIsBoughtFurnishedAndMovedInto) {
    Give(DataSetManager::BgMoney, 40);
    Enter();
    Tap(Shop, ShowBgPage);
    SwipeList(-200);
    Tap(Shop, BtnBuyBg, 1);
    ConfirmPurchase();
    app->TapText("贝壳床");
    app->Wait(0.5);
    ConfirmPurchase();
    app->TapText("贝壳床");
    EXPECT_FALSE(IsShown(Prompt)) << "It is owned";
    const auto& room = Cards().ListBackground[1];
    // The room counts as one of its own 24 pieces, so with the bed it makes 2.
    EXPECT_EQ(room.TextBgAmount(), "2/24");
    EXPECT_FALSE(room.ActiveBtnBuyBg || room.ActiveBgPrice);

    Tap(Shop, SettingBackground, 1);
    EXPECT_THAT(Texts(PanelId::DecorationPrompt), Contains(HasSubstr("海风小屋")));
    ConfirmMove();
    EXPECT_TRUE(Cards().ListBackground[0].ActiveBtnSwitchBg && !room.ActiveBtnSwitchBg);
    // Moving in refreshes the cards but must leave the list on the second page.
    EXPECT_EQ(Dots(Shop), ".o.");

    StartAtHome();
    EXPECT_THAT(Furniture(SeaRoom), ElementsAre(ShellBed));
    // The user already lives in this room, so there is no move to offer and the prompt stays
    // closed.
    Show(PanelId::DecorationPrompt, SeaRoom);
    EXPECT_FALSE(IsShown(PanelId::DecorationPrompt));
}

// The bed is owned before its room. The first tap offers the room, and buying it does not move the
// user; a second tap is needed to offer the move, after which the bed stands there.
TEST_F(DecorationShop, APartOfAnotherRoomOffersThatRoomAndThenTheMove) {
    Give(DataSetManager::BgMoney, 30);
    Grant({ShellBed});
    Expand(Event::ShowDecorationItemsPage, ShellBed);
    TapItem(ShellBed);
    EXPECT_THAT(Texts(Prompt), Contains(TipsConfig::At(106).Tips));
    ConfirmPurchase();
    EXPECT_EQ(DataSetManager::MyUser()->SceneID, FirstRoom);

    Expand(Event::ShowDecorationItemsPage, ShellBed);
    TapItem(ShellBed);
    ConfirmMove();
    EXPECT_THAT(Furniture(SeaRoom), ElementsAre(ShellBed));
}

TEST_F(DecorationShop, AFullSetGivesItsGiftOnce) {
    Grant({80010102, 80010103});
    Give(DataSetManager::ClothesMoney, 8);
    Enter();
    Tap(Shop, ShowClothesPage);
    EXPECT_EQ(Cards().ListClothes[0].TextSuitAmount(), "2/3");
    Tap(Shop, BtnBuySuitPart, 2);
    ConfirmPurchase();

    // The first claim never reaches the server, so the set must stay claimable and the second tap
    // has to work.
    app->Network().Drop("awardSuit");
    Tap(Shop, GiftClothes, 0);
    TakeErrors();
    Tap(Shop, GiftClothes, 0);
    app->Wait(1);
    Tap(PanelId::LuckyPrompt, LuckyPromptPanel::PanelEventId::Close);
    EXPECT_EQ(Model<StorePageDataSet>(Hub).TextPrizeMoney(), "4");
    // Leaving the page and returning builds the cards again. ActiveGift3 marks a gift already
    // claimed.
    Tap(Shop, ShowCatsPage);
    Tap(Shop, ShowClothesPage);
    EXPECT_TRUE(Cards().ListClothes[0].ActiveGift3 && !Cards().ListClothes[0].ActiveGift2);

    StartAtHome();
    Enter();
    Tap(Shop, ShowClothesPage);
    EXPECT_TRUE(Cards().ListClothes[0].ActiveGift3);
}

TEST_F(DecorationShop, AGiftThatNamesNoItemIsClaimedWithoutBeingShown) {
    Grant({80010102, 80010103, 80010104});
    Enter();
    Tap(Shop, ShowClothesPage);
    // The answer names its item with a word where a number is needed. The claim still counts, but
    // there is nothing to show in the prize prompt.
    app->Network().Garble("awardSuit", R"({"SuitBonusT":"ticket","SuitBonusAmount":3})");
    Tap(Shop, GiftClothes, 0);
    EXPECT_FALSE(IsShown(PanelId::LuckyPrompt));
    EXPECT_TRUE(Cards().ListClothes[0].ActiveGift3);
}

TEST_F(DecorationShop, ACurrencyWithoutAStackCountsAsNoneHeld) {
    // With no stack at all the amount is shown as an empty text, not "0", and both purchases end
    // at the tip for missing funds before any request.
    DataSetManager::MyInventory()->CatMoney = nullptr;
    DataSetManager::MyInventory()->MiaoMoney = nullptr;
    Show(Shop);
    EXPECT_EQ(Cards().TextMoneyCats(), "");
    RequestNames();
    Show(Prompt, "1015_700102");
    Tap(Prompt, PromptEvent::Sure);
    DismissTip(322);
    Show(Prompt, "1014_1001001");
    Tap(Prompt, PromptEvent::Sure);
    DismissTip(322);
    EXPECT_THAT(Requests("shopBuy"), IsEmpty());
}

TEST_F(DecorationShop, ATapOnAPlaceOutsideTheListOpensNoPrompt) {
    Enter();
    for (const int index : {-1, 999}) {
        // Sends the event directly, since no card exists at these places to be tapped.
        PanelManager::Find(Shop)->InvokePanelEvent(
            {.EventId = static_cast<std::uint32_t>(ShowItemInfoPage), .ArrayIndex = index});
        app->Wait(0.5);
        EXPECT_FALSE(IsShown(Prompt)) << index;
    }
}

TEST_F(DecorationShop, ARoomCountsItselfTowardsItsGiftAndBrokenOffersAreLeftOut) {
    auto& shelf = *DataSetManager::ShopItems()->Backgrounds;
    // Damages two of the three shelves; two pages remain.
    shelf.At("9002")->RemoveAt(0);
    shelf.At("9003")->back()->Id = 90039999u;
    // Walks a copy of the shelf, so the loop does not depend on the live list while grants are
    // under way. Items already owned are skipped.
    for (const auto& offer : List(*shelf.At("9001"))) {
        if (!DataSetManager::IsItemHas(offer->Id)) NetworkManager::TestGetItem(offer->Id, 1).Forget();
    }
    Enter();
    Tap(Shop, ShowBgPage);
    EXPECT_EQ(Dots(Shop), "o.");
    EXPECT_EQ(Cards().ListBackground[0].TextBgAmount(), "30/30");
    Tap(Shop, GiftBackground, 0);
    EXPECT_TRUE(IsShown(PanelId::LuckyPrompt) && Cards().ListBackground[0].ActiveGift3);
}

TEST_F(DecorationShop, TheExchangeSendsOnlyAWholeQuantityThatTheFundCovers) {
    const auto form = []() -> ShopPromptDataSet& { return Model<ShopPromptDataSet>(Prompt); };
    // Sets the fund held by the client just before the tap, then returns the requests that the tap
    // caused.
    const auto confirmHolding = [this](int fund) {
        DataSetManager::MyInventory()->MiaoMoney->Amount = fund;
        Tap(Prompt, PromptEvent::ExchangeSure);
        return Requests("shopBuy");
    };
    Enter();
    Tap(Shop, Exchange);
    Tap(Shop, ShowExchangeInfoPage, 0);
    app->Type(Prompt, "InputTargetMoney", "3");
    // One unit costs 20, so 3 cost 60: a fund of 59 is refused and 60 is just enough.
    EXPECT_EQ(form().TextPromptContent(), "60");
    EXPECT_THAT(confirmHolding(59), IsEmpty());
    DismissTip(322);
    const auto sent = confirmHolding(60);
    ASSERT_EQ(sent.Count(), 1);
    EXPECT_EQ(sent[0]["b"], 3);
    EXPECT_EQ(Cards().TextMoneyCats(), "3");

    for (const char* text : {"", "07", "-3", "+3", "2x", "99999999999"}) {
        // Sets the text directly, which keeps the outcome independent of any limits on typing. The
        // prompt stays open after a successful exchange, so it can be used again.
        form().InputFieldTartet->SetText(text);
        EXPECT_THAT(confirmHolding(1000), IsEmpty()) << text;
    }
    // 214748365 * 20 = 4294967300, which exceeds 2^32 by 4. A 32-bit total would pass against a
    // fund of 1000, so the product needs a wider type.
    form().InputFieldTartet->SetText("214748365");
    EXPECT_THAT(confirmHolding(1000), IsEmpty()) << "The total wraps round to 4 in 32 bits";
    DismissTip(322);
    Tap(Prompt, PromptEvent::Close);
    Tap(Shop, ExchangeQuit);
    Tap(Shop, ShowLeftPage);
    EXPECT_TRUE(IsShown(PanelId::ShopItem) && !IsShown(Shop));
}

} // namespace
} // namespace Tamberlis::Panels
