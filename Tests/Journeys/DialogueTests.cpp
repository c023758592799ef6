/*
 * Follows the shopkeeper's dialogue from choosing a script to typing out lines, raising events and
 * moving the mouth. The fixture listens for the next and finish events and records them in heard,
 * so tests can check their order and that an ending happens once. DialogueScripts picks the
 * opening row and keeps what was already told in Preferences, which lets it carry on across new
 * objects. Two tests go through the whole dialogue table to check that texts fit their boxes and
 * that animations exist.
 */
#include <set>

#include "Platform/Device/Preferences.h"
#include "Platform/Widgets/Label.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Scripts/Game/Services/MouthDataManager.h"
#include "Scripts/Game/Services/ResOthersMananger.h"
#include "Scripts/Panels/Dialogue/DialoguePanel.h"
#include "Scripts/Panels/Shared/AttributeReward.h"
#include "Scripts/Panels/Shared/Tutorial.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis::Panels {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Event = DialoguePanel::PanelEventId;

class Dialogue : public Journey {
public:
    void SetUp() override {
        StartAtHome();
        EventManager::AddListener<uint32_t>(PanelEventHandlerId::DialogueNext, {this, &Dialogue::OnNext});
        EventManager::AddListener<uint32_t>(PanelEventHandlerId::DiaLoguefinish, {this, &Dialogue::OnFinish});
    }
    void OnNext(uint32_t id) { heard.push_back("next " + std::to_string(id)); }
    void OnFinish(uint32_t id) { heard.push_back("finish " + std::to_string(id)); }

    static DialogueDataSet& View() { return Model<DialogueDataSet>(PanelId::Dialogue); }
    // Raises the event without looking for a button, for moments when none could be tapped.
    static void Send(Event event) {
        PanelManager::Find(PanelId::Dialogue)->InvokePanelEvent({.EventId = static_cast<uint32_t>(event)});
    }
    uint32_t Pick(const std::string& mode) { return scripts.OpeningRow({mode})->Id; }

    List<std::string> heard;
    DialogueScripts scripts;
};

TEST_F(Dialogue, OneTapFinishesTheTypingAndTheNextGoesOn) {
    Show(PanelId::Dialogue, "Warning");
    const std::string line = DialogueConfig::At(84).Content;
    // Typing has already begun, so the starting length is measured rather than assumed. After 0.37
    // seconds two more characters must be visible.
    const int typed = Text::Length(View().TextDialogue());
    app->Wait(0.37);
    EXPECT_EQ(View().TextDialogue(), Text::Left(line, typed + 2));

    Tap(PanelId::Dialogue, Event::DialogueNext);
    EXPECT_EQ(View().TextDialogue(), line);
    // Completing the text raises no further event; the one heard came with the line itself.
    EXPECT_THAT(heard, ElementsAre("next 84"));

    Tap(PanelId::Dialogue, Event::DialogueNext);
    app->Wait(5);
    Tap(PanelId::Dialogue, Event::DialogueNext);
    EXPECT_FALSE(IsShown(PanelId::Dialogue));
    EXPECT_THAT(heard, ElementsAre("next 84", "next 85", "finish 85", "next 85"));
}

TEST_F(Dialogue, ACustomLineComesAtOnceInTheBubble) {
    Show(PanelId::Dialogue, "Custom|2");
    EXPECT_THAT(Texts(PanelId::Dialogue), ElementsAre(DialogueConfig::At(482).Content));
    EXPECT_FALSE(View().ActiveBoySpine());
    Tap(PanelId::Dialogue, Event::Close);
    EXPECT_THAT(heard, ElementsAre("next 482", "finish 483", "next 483"));
}

TEST_F(Dialogue, TheUserSpeaksInPinkAndCallsTheCatByName) {
    DataSetManager::GetPetInfo(0)->Name = "团子";
    Show(PanelId::Dialogue, "Custom|1");
    DataSetGameConfig::GuideMode() = true;
    Tutorial::Step() = 19;
    PanelManager::Close(PanelId::Dialogue);
    Show(PanelId::Dialogue, "Guide");
    // The first tap completes the opening line, the second goes on, and the third completes the
    // second line, which is the one checked.
    for (int tap = 0; tap < 3; ++tap) Tap(PanelId::Dialogue, Event::DialogueNext);
    EXPECT_EQ(View().TextDialogue(), "<color=#e58698>啊？团子都挑好睡觉的地方了！</color>");
    EXPECT_FALSE(View().ActiveBoyIcon());
}

TEST_F(Dialogue, SkippingWhileTheVoiceLoadsEndsItOnceAndSparesTheNextShowing) {
    // Loading beforehand makes the panel available at once, so the test can act while the voice is
    // still loading and the text is empty.
    PanelManager::Load(PanelId::Dialogue).Forget();
    app->Wait(0.5);
    PanelManager::Show(PanelId::Dialogue, "Warning");
    ASSERT_EQ(View().TextDialogue(), "");
    Send(Event::DialogueSkip);
    // The voice of the skipped showing may still arrive. It must neither close this one nor raise
    // a second ending.
    Show(PanelId::Dialogue, "PlayDailybad");
    EXPECT_TRUE(IsShown(PanelId::Dialogue));
    EXPECT_THAT(heard, ElementsAre("next 84", "finish 85", "next 85", "next 89"));
}

TEST_F(Dialogue, InTheTutorialItsEndAdvancesTheStepUnlessThatHasNoRow) {
    DataSetGameConfig::GuideMode() = true;
    Tutorial::Step() = 35;
    Show(PanelId::Dialogue, "Guide");
    Tap(PanelId::Dialogue, Event::DialogueSkip);
    EXPECT_EQ(Tutorial::Step(), 36u);
    // In the tutorial the step moves from 35 to 36 and no finish event is raised.
    EXPECT_THAT(heard, ElementsAre("next 63"));

    // No row belongs to step 99: the panel stays closed, the step is kept and the error names it.
    Tutorial::Step() = 99;
    Show(PanelId::Dialogue, "Guide");
    EXPECT_FALSE(IsShown(PanelId::Dialogue));
    EXPECT_EQ(Tutorial::Step(), 99u);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("99")));
}

TEST_F(Dialogue, ThreeTipsComeWithEachStartAndThenAGoodbye) {
    const std::string start = NetworkManager::Account_info().account_newtime;
    // The stored text holds a start and a count. A count from another start, an unreadable one and
    // a missing one must all be taken as zero, so each round gives three tips.
    for (const std::string& stored : {std::string("an earlier start|3"), start + "|damaged", start}) {
        Preferences::SetString("TipDialog1", stored);
        const std::set<uint32_t> tips{Pick("Tip"), Pick("Tip"), Pick("Tip")};
        // A set drops duplicates, so a size of 3 proves the tips differ. Its largest number must
        // lie below 490, the goodbye.
        EXPECT_EQ(tips.size(), 3u);
        EXPECT_LT(*tips.rbegin(), 490u);
        EXPECT_EQ(Pick("Tip"), 490u);
        EXPECT_EQ(Preferences::GetString("TipDialog1"), start + "|3");
    }
    AttributeReward::MarkGiven();
    EXPECT_EQ(Pick("Tip"), 491u);
}

TEST_F(Dialogue, EveryChatComesOnceBeforeAnyComesAgain) {
    // A damaged record must not hide any chat from the round.
    Preferences::SetString("DialogDialogue2", "94|damaged");
    std::set<uint32_t> chats;
    // A new object for each draw leaves Preferences as the only memory of what was told. After 32
    // different chats the record starts over and holds just the newest number.
    for (int chat = 0; chat < 32; ++chat) chats.insert(DialogueScripts().OpeningRow({"Dialog"})->Id);
    EXPECT_EQ(chats.size(), 32u);
    const uint32_t again = Pick("Dialog");
    EXPECT_EQ(Preferences::GetString("DialogDialogue2"), std::to_string(again));
}

TEST_F(Dialogue, EveryLineFitsItsBoxEvenBesideTheLongestCatName) {
    const std::string name = "一二三四五六七";
    // Puts the text into the real label and compares its wrapped height with the label's own. The
    // placeholder is replaced first, since a name of seven characters can add a line.
    const auto fits = [&name](const char* box, const DialogueConfig& row) {
        Label& line = *PanelManager::Find(PanelId::Dialogue)->Owner().Find(box)->GetComponent<Label>();
        line.SetText(Text::Replace(row.Content, "/catname/", name));
        return line.Measure(Axis::Vertical) <= line.GetTransform().GetRect().height;
    };
    std::set<uint32_t> inTheBubble;
    Show(PanelId::Dialogue, "Custom|0");
    for (int custom = 0; custom < 8; ++custom) {
        const DialogueConfig& opening = *scripts.OpeningRow({"Custom", std::to_string(custom)});
        // The last number belongs to the script, so the range includes it.
        for (uint32_t id = opening.DialogueBegin; id <= opening.DIalogueEnd; ++id) {
            inTheBubble.insert(id);
            EXPECT_TRUE(fits("Bubble/Box/Line", DialogueConfig::At(id))) << id;
        }
    }
    PanelManager::Close(PanelId::Dialogue);
    // The remaining lines are measured in the other box while a showing that uses it is open.
    Show(PanelId::Dialogue, "Warning");
    for (const DialogueConfig& row : DialogueConfig::All())
        if (!inTheBubble.contains(row.Id)) EXPECT_TRUE(fits("Speak/Box/Line", row)) << row.Id;
}

TEST_F(Dialogue, TheShopkeeperCanActEveryLine) {
    Show(PanelId::Dialogue, "Warning");
    const Rig& rig = *View().NPCSpine->GetComponent<SkeletonView>()->GetSkeleton().GetRig();
    for (const DialogueConfig& row : DialogueConfig::All()) {
        if (row.Character != DialogueConfig::CharacterType::Boy) continue;
        const auto expression = ResOthersMananger::TryGetExpressionData(row.Expression);
        // Stops at the first missing entry, because the expression is dereferenced right after.
        ASSERT_TRUE(expression && MouthDataManager::TryGetMouthData(row.VoicePath)) << row.Id;
        List<std::string> animations = expression->Mouth;
        animations.insert(animations.end(), {expression->Act, expression->Eye});
        for (const std::string& name : animations) ASSERT_TRUE(rig.Animations.contains(name)) << name;
    }
}

TEST_F(Dialogue, HisMouthFollowsTheVoiceAndRestsWithIt) {
    Show(PanelId::Dialogue, "Warning");
    BoySpine& boy = *View().NPCSpine;
    Tracks& tracks = boy.GetComponent<SkeletonView>()->GetTracks();

    // The clip outlasts these two samples.
    AudioManager::PlayNPC("long2").Forget();
    app->Wait(0.1);
    // Ends the line begun by the showing, so the record below starts with the new one.
    boy.StopSaying();
    // The listener stays attached to the tracks after this function ends, so it captures the
    // list's handle by value and not a local by reference.
    const auto started = New<List<std::string>>();
    tracks.Started.Add([started](const Playback& playback) {
        // Records the first start of each animation only, so repeated mouth shapes do not change
        // the expected order.
        if (!started->Contains(playback.AnimationName())) started->push_back(playback.AnimationName());
    });
    // The sample 0.5 selects the soft mouth and 1.0 the loud one, so "mouth-talk" never starts.
    // When the line is over he returns to "stand" and tracks 2 and 3 are empty.
    boy.Say("wave", "eyes-wink", {"mouth-soft", "mouth-talk", "mouth-loud"}, New<List<float>>(List<float>{0.5f, 1.0f}))
        .Forget();
    app->Wait(7);
    EXPECT_THAT(*started, ElementsAre("wave", "eyes-wink", "mouth-soft", "mouth-loud", "stand"));
    EXPECT_FALSE(tracks.Current(2) || tracks.Current(3));
}

} // namespace
} // namespace Tamberlis::Panels
