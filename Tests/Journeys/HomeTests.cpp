/*
 * Drives the home page and the room behind it: clothes, room parts, the cat, its wish bubble and
 * its story. A typical test grants items, expands the page that lists them, taps one and compares
 * the user's data with what is drawn. Worn reads the data, while Room, Part and ShownParts read
 * the scene, so the two can be checked against each other. Calling StartAtHome again within a test
 * moves the clock and shows what the server has kept.
 */
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/ShopDecorationManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Panels/Background/BackgroundPanel.h"
#include "Scripts/Panels/Book/BookPanel.h"
#include "Scripts/Panels/DecorationPrompt/DecorationPromptPanel.h"
#include "Scripts/Panels/Shared/Escapes.h"
#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"
#include "Scripts/Rooms/RoomFragment.h"
#include "Tests/Support/HomeJourney.h"

namespace Tamberlis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr std::uint32_t SailorHat = 80010102, NightCap = 80030102;
constexpr std::uint32_t FirstRoom = 90010101, Cushion = 90010301, Pumpkin = 90010302;
// Both times fall on the same date: the next day of companionship begins between 11:00 and 13:00,
// not at midnight.
constexpr const char* SixthDay = "2026-03-08T11:00:00+08:00";
constexpr const char* SeventhDay = "2026-03-08T13:00:00+08:00";

struct Home : HomeJourney {
    static List<std::uint32_t> Worn() { return DataSetManager::GetPetInfo(0)->Clothes->Values(); }

    // The room must exist in the scene, since the result of Find is dereferenced unchecked; the
    // same goes for Part.
    static SceneObject& Room(std::uint32_t roomId) {
        return *Model<Panels::BackgroundDataSet>(PanelId::Background).BgTransform->Owner().Find(GroupKey(roomId));
    }
    static SceneObject& Part(std::uint32_t id) { return *Room(id).Find("Content/" + std::to_string(id)); }
    // Covers the first room alone. A part counts when its parents are active too, so hiding the
    // room empties the list.
    static List<std::uint32_t> ShownParts() {
        List<std::uint32_t> shown = ShopDecorationManager::GetPartIds(FirstRoom);
        std::erase_if(shown, [](std::uint32_t id) { return !Part(id).ActiveInHierarchy(); });
        return shown;
    }
};

TEST_F(Home, ClothesWaitForTheSeventhDayAndAreWornFromThenOn) {
    Grant({SailorHat, NightCap});
    StartAtHome(SixthDay);
    Expand(Event::ShowClothesItemsPage, SailorHat);
    TapItem(SailorHat);
    EXPECT_THAT(Texts(PanelId::SystemPrompt), Contains(testing::HasSubstr("陪伴1天")));
    DismissTip(3);
    // The refused hat must not have been sent to the server.
    EXPECT_THAT(RequestNames(), IsEmpty());
    Expand(Event::ShowClothesItemsPage, NightCap);
    TapItem(NightCap);
    EXPECT_THAT(Worn(), ElementsAre(NightCap));

    StartAtHome(SeventhDay);
    Expand(Event::ShowClothesItemsPage, SailorHat);
    TapItem(SailorHat);
    const auto uses = Requests("consumeItem");
    // The night cap's use from before the restart is still among the requests, ahead of the sailor
    // hat's.
    ASSERT_EQ(uses.Count(), 2);
    EXPECT_TRUE(uses[0]["Id"] == NightCap && !uses[0].contains("CatEat"));
    // Putting on the second hat has taken off the first.
    EXPECT_THAT(Worn(), ElementsAre(SailorHat));

    StartAtHome();
    Expand(Event::ShowClothesItemsPage, SailorHat);
    EXPECT_THAT(Worn(), ElementsAre(SailorHat));
    EXPECT_TRUE(View().ListItem[0].ActiveUse);
    // A tap on something worn takes it off.
    TapItem(SailorHat);
    EXPECT_THAT(Worn(), IsEmpty());
    EXPECT_FALSE(View().ListItem[0].ActiveUse);
}

// With a latency of one second the second tap arrives before the first is answered, and the pair
// must count as one change. The first round therefore ends with the cap worn and the second with
// it off. Three seconds would cover even two answers in a row.
TEST_F(Home, ADoubleTapOnClothesLeavesTheCatDressedAsTheServerHasIt) {
    Grant({NightCap});
    Expand(Event::ShowClothesItemsPage, NightCap);
    app->Network().SetLatency(1);
    for (const bool isWorn : {true, false}) {
        TapItem(NightCap);
        TapItem(NightCap);
        app->Wait(3);
        EXPECT_EQ(View().ListItem[PlaceOf(NightCap)].ActiveUse(), isWorn);
        EXPECT_EQ(Worn().Contains(NightCap), isWorn);
    }
}

// The part is owned first without its room, which brings up the shop prompt with the room's name.
// Once the room is owned too, the same tap offers to move in.
TEST_F(Home, APartOfAnotherRoomOffersToBuyThatRoomOrToMoveIn) {
    constexpr std::uint32_t SeaRoom = 90020101, SeaPart = 90020301;
    Grant({SeaPart});
    Expand(Event::ShowDecorationItemsPage, SeaPart);
    TapItem(SeaPart);
    EXPECT_THAT(Texts(PanelId::ShopPrompt), Contains(testing::HasSubstr(ShopDecorationConfig::At(SeaRoom).Name)));
    PanelManager::Close(PanelId::ShopPrompt);

    Grant({SeaRoom});
    TapItem(SeaPart);
    Tap(PanelId::DecorationPrompt, Panels::DecorationPromptPanel::PanelEventId::Sure);
    app->Wait(1);
    EXPECT_EQ(DataSetManager::MyUser()->SceneID(), SeaRoom);
    EXPECT_TRUE(Room(SeaRoom).ActiveInHierarchy());
}

TEST_F(Home, APartIsPlacedReplacedAndTakenOut) {
    Grant({Cushion, Pumpkin});
    Expand(Event::ShowDecorationItemsPage, FirstRoom);
    EXPECT_EQ(PlaceOf(Pumpkin), 0) << "The rarest comes first";
    TapItem(FirstRoom);
    // Tapping the room that the user already lives in sends nothing.
    EXPECT_THAT(RequestNames(), IsEmpty());

    TapItem(Cushion);
    EXPECT_THAT(ShownParts(), ElementsAre(Cushion));
    // The two parts compete for one place. Dismissing the tip keeps the cushion, confirming it
    // puts the pumpkin there, and one more tap on the pumpkin clears the place.
    TapItem(Pumpkin);
    DismissTip(33);
    EXPECT_THAT(ShownParts(), ElementsAre(Cushion));
    TapItem(Pumpkin);
    Tap(PanelId::SystemPrompt, Panels::SystemPromptPanel::PanelEventId::ConfirmPrompt);
    EXPECT_THAT(ShownParts(), ElementsAre(Pumpkin));
    TapItem(Pumpkin);
    EXPECT_THAT(ShownParts(), IsEmpty());
}

TEST_F(Home, EveryRoomScrollsEachPartWhollyIntoView) {
    for (const std::uint32_t roomId : ShopDecorationManager::GetAllBackgroundIds()) {
        // The first room is not granted, as the user starts out with it.
        if (roomId != FirstRoom) Grant({roomId});
        NetworkManager::ChangeScene(roomId).Forget();
        app->Wait(0.5);
        for (const std::uint32_t id : ShopDecorationManager::GetPartIds(roomId)) {
            Part(id).SetActive(true);
            EventManager::Send(PanelEventHandlerId::DoBGMove, id);
            // Gives the scrolling time to end before positions are measured.
            app->Wait(1.1);
            const Rect place = Part(id).GetTransform().WorldRect();
            EXPECT_NEAR(Part(id).GetTransform().Position().x, ShopDecorationConfig::At(id).Amendment, 1) << id;
            // The whole part has to lie between 0 and 750 across, with some width; a part of zero
            // width would otherwise pass.
            EXPECT_TRUE(place.width > 0 && place.Min().x >= 0 && place.Max().x <= 750) << id;
        }
    }
    NetworkManager::ChangeScene(FirstRoom).Forget();
    app->Wait(0.5);
    // Changing rooms must hide the others, or their parts would be drawn over each other.
    EXPECT_TRUE(Room(FirstRoom).ActiveSelf() && !Room(90020101).ActiveSelf() && !Room(90030101).ActiveSelf());
}

TEST_F(Home, OnlyTheTutorialFurnishesTheRoomWithPartsThatTheUserLacks) {
    EventManager::Send(PanelEventHandlerId::GuideSetPartsOn);
    // Outside the tutorial the event shows no part that the user lacks; an empty room passes as
    // well.
    EXPECT_THAT(ShownParts(), testing::Each(testing::Truly(DataSetManager::IsItemHas)));
    DataSetGameConfig::GuideMode() = true;
    EventManager::Send(PanelEventHandlerId::GuideSetPartsOn);
    EXPECT_EQ(ShownParts().Count(), 10);

    const Transform& content = Room(FirstRoom).Child(0).GetTransform();
    EventManager::Send(PanelEventHandlerId::TweenMove);
    // The room's content has moved by 225 after 2.6 seconds and is back at 0 after 10 in all.
    app->Wait(2.6);
    EXPECT_NEAR(content.AnchoredPosition().x, 225, 1);
    app->Wait(7.4);
    EXPECT_NEAR(content.AnchoredPosition().x, 0, 1);

    EventManager::Send(PanelEventHandlerId::GuideSetPartsOff);
    EXPECT_THAT(ShownParts(), IsEmpty());
}

TEST_F(Home, TapsWhereTheHandPointsEndTheTutorial) {
    const auto hand = New<Vector2>();
    // Added before the page opens, so that the first place the hand points at is caught.
    EventManager::AddListener(PanelEventHandlerId::GuideClickAreaChange,
                              [hand](const Object& point) { *hand = point.As<Vector3>().XY(); });
    // The page is closed and shown again so that it opens with the tutorial on and at step 36.
    PanelManager::Close(Main);
    DataSetGameConfig::GuideMode() = true;
    *SaveManager::Data() = {.token = SaveManager::Data()->token, .GuideProcessId = 36};
    Show(Main);
    for (int tap = 0; tap < 2; ++tap) {
        // The half second after each tap lets the hand move on, so the second tap uses the new
        // point.
        app->TapAt(Drive::Flipped(*hand));
        app->Wait(0.5);
    }
    EXPECT_FALSE(DataSetGameConfig::GuideMode());
    EXPECT_TRUE(SaveManager::Data()->EnterGuide);
}

TEST_F(Home, OverlappingLoadsMakeOneCat) {
    Tap(PanelId::Background, Panels::BackgroundPanel::PanelEventId::BtnClickCat);
    const auto& layer = Model<Panels::BackgroundDataSet>(PanelId::Background).SpineLayer->Owner();
    DataSetManager::MyUser()->PetID = 700102;
    // The second event comes before the first load can finish, as no time passes between them.
    for (int load = 0; load < 2; ++load) EventManager::Send(PanelEventHandlerId::ChangeCat, 700102u);
    app->Wait(0.5);
    // With true the hidden cats count too: the old one and the new one make two, and a load done
    // twice would make three.
    EXPECT_EQ(layer.GetComponentsInChildren<CatSpine>(true).Count(), 2);
    EXPECT_EQ(layer.GetComponentsInChildren<CatSpine>().Count(), 1);
}

// The bubble hangs on the cat, so moving the cat moves it along, and it has to change sides to
// stay within 0 to 750. It stands left of the cat for x at or above 0 and right of it below. One
// frame is enough for it to be placed.
TEST_F(Home, TheWishBubbleStaysOnTheScreenWhereverTheCatStands) {
    const auto& view = Model<Panels::BackgroundDataSet>(PanelId::Background);
    SceneObject& bubble = *view.TransformIcon->Owner().Parent();
    Transform& cat = bubble.Parent()->GetTransform();
    ASSERT_TRUE(bubble.ActiveInHierarchy());
    for (const float x : {-300.0f, 0.0f, 300.0f}) {
        cat.SetLocalPosition({x, cat.LocalPosition().y, 0});
        app->Wait(FrameLoop::FrameSeconds);
        const Rect shown = bubble.GetTransform().WorldRect();
        EXPECT_GE(shown.x, 0) << x;
        EXPECT_LE(shown.x + shown.width, 750) << x;
        EXPECT_EQ(shown.Center().x < cat.Position().x, x >= 0) << x;
    }
}

// An empty name falls back to the cat's own. Fourteen characters stay whole, while fifteen are cut
// to the first six and three dots. Characters count, not bytes: each of these takes three bytes in
// UTF-8.
TEST_F(Home, TheTitleCutsOnlyANameOfMoreThanFourteenCharacters) {
    const List<std::pair<std::string, std::string>> cases{
        {"", "橘子"},
        {"一二三四五六七八九十一二三四", "一二三四五六七八九十一二三四"},
        {"一二三四五六七八九十一二三四五", "一二三四五六..."}};
    for (const auto& [name, shown] : cases) {
        PanelManager::Close(Main);
        DataSetManager::GetPetInfo(0)->Name = name;
        Show(Main);
        EXPECT_EQ(View().TextCatHomeName(), shown + "的小窝");
    }
}

// The first day shows one paragraph and a note that the next unlocks on day two. By the seventh
// day the text ends with the seventh paragraph and the note is gone.
TEST_F(Home, TheStoryGrowsByAParagraphADay) {
    const std::uint32_t catId = DataSetManager::FirstCat;
    Show(PanelId::Book, catId);
    EXPECT_THAT(Texts(PanelId::Book), testing::IsSupersetOf({"橘子的故事", "陪伴第二天解锁"}));
    EXPECT_EQ(Model<Panels::BookDataSet>(PanelId::Book).InfoTxt(), ShopCatsConfig::At(catId).Background1);
    Tap(PanelId::Book, Panels::BookPanel::PanelEventId::Close);

    StartAtHome(SeventhDay);
    Show(PanelId::Book, catId);
    const auto& book = Model<Panels::BookDataSet>(PanelId::Book);
    EXPECT_TRUE(book.InfoTxt->ends_with(ShopCatsConfig::At(catId).Background7));
    EXPECT_FALSE(book.ActiveUnlock);
}

TEST(StoryText, EscapesBecomeTheirCharacters) {
    EXPECT_EQ(Panels::Unescape(R"(猫\n\\n\u732b\x41\101\.\q\u12\咪\)"), "猫\n\\n猫AA.\\q\\u12\\咪\\");
}

} // namespace
} // namespace Tamberlis
