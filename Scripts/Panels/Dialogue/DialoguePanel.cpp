/*
 * Plays a run of dialogue rows in a popup, one paragraph after another. A showing derives the
 * range of rows from its mode and starts dialogueShowTask, which walks the range and lets
 * dialogueTypingTask type each text. A tap cancels the typing, which then puts up the whole text.
 * Closing cancels both tasks and only then advances the tutorial or announces the last row.
 */
#include "Scripts/Panels/Dialogue/DialoguePanel.h"

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Config/GuideConfig.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Scripts/Game/Services/MouthDataManager.h"
#include "Scripts/Game/Services/ResOthersMananger.h"
#include "Scripts/Panels/Shared/Tutorial.h"

namespace Tamberlis::Panels {
namespace {

using enum DialogueConfig::CharacterType;

constexpr double TypingSpeed = 0.18;

/// The steps after a dialogue that the store does not carry on with.
enum Step : std::uint32_t { RoomTour = 19, BackToStore = 20, FirstEntry = 23, TenDraws = 33, BackHome = 36 };

// The marker for the cat's name is left in the text if the user's current cat is not among the
// cats held.
std::string ContentFilter(const std::string& text) {
    const std::uint32_t cat = DataSetManager::MyUser()->PetID();
    if (!DataSetManager::MyCat()->PetInfo->Contains(cat)) return text;
    return Text::Replace(text, "/catname/", DataSetManager::GetPetInfo(cat)->Name());
}

std::string InSpeakersColour(const DialogueConfig& row, const std::string& text) {
    return row.Character == Player ? "<color=#e58698>" + text + "</color>" : text;
}

/// Tells the screen that carries on with this step.
void HandOver(std::uint32_t step) {
    // The step is the one after the dialogue that ended. Steps 19 and 20 send DialogueMainOver, 23
    // sends GuideBookkeepingOver, 33 shows the hand and sends GuideLuckyDrawOver, and the rest
    // from 21 on, such as 22 or 34, send GuideShopOver. Steps below 19 and step 36 send nothing.
    if (step < RoomTour || step == BackHome) return;
    if (step <= BackToStore) return EventManager::Send(PanelEventHandlerId::DialogueMainOver);
    if (step == FirstEntry) return EventManager::Send(PanelEventHandlerId::GuideBookkeepingOver);
    if (step != TenDraws) return EventManager::Send(PanelEventHandlerId::GuideShopOver);
    Tutorial::ShowHand();
    EventManager::Send(PanelEventHandlerId::GuideLuckyDrawOver);
}

void GuideDialogueClose() {
    const GuideConfig* ended = GuideConfig::GetConfig(Tutorial::Step());
    if (!ended) return;
    // The step moves on before the hand and the next screen appear, so whatever reads it from
    // there on sees the new one. The hand and the screen themselves still come from the row of the
    // step that ended.
    ++Tutorial::Step();
    if (ended->IsHandOpen == 1) Tutorial::ShowHand();
    if (ended->PanelId != 0) PanelManager::Show(ended->PanelId);
    HandOver(Tutorial::Step());
}

} // namespace

PanelEventCollection DialoguePanel::PanelEvents() {
    return {
        {PanelEventId::Close, &DialoguePanel::DialogueClose},
        {PanelEventId::DialogueSkip, &DialoguePanel::DialogueClose},
        {PanelEventId::DialogueNext, [this] { dialogueTypingTask->Cancel(); }},
    };
}

void DialoguePanel::OnLoad() {
    Panel::OnLoad();
    dialogueShowTask = NewTask(&DialoguePanel::DialogueShow);
    dialogueTypingTask = NewTask(&DialoguePanel::DialogueTyping);
}

void DialoguePanel::OnShow(std::string mode) {
    DialogSwitch(mode);
    // The row of this step is read without a further check later on, so a step without one ends
    // the showing here.
    if (Tutorial::IsOn() && !GuideConfig::GetConfig(beginIndex)) {
        Console::Error(Format("The tutorial has no step {0}", beginIndex));
        return Close();
    }
    // A run that another screen cut off by closing the popup may still be typing.
    dialogueTypingTask->Cancel();
    dialogueShowTask->Run();
    // With nothing to play, DialogueShow closes the popup itself. Going on would hide the
    // tutorial's hand and switch the store's figure off after DialogueClose has switched it on
    // again.
    if (!IsShow()) return;
    if (Tutorial::IsOn()) GuideInit();
    EventManager::Send(PanelEventHandlerId::StoreNPCActive, false);
}

void DialoguePanel::DialogSwitch(const std::string& mode) {
    const auto fields = Text::Split(mode, '|');
    SplType = fields[0];
    DataSet->ActiveSpeakBubble = SplType == "Custom";
    DataSet->ActiveBoySpine = DataSet->ActiveSpeak = SplType != "Custom";
    if (SplType == "Guide") beginIndex = Tutorial::Step();

    // A mode without an opening row has nothing to say.
    const DialogueConfig* opening = scripts.OpeningRow(fields);
    // From 1 to 0 is an empty range, so the loop in DialogueShow does not run.
    dialogueBegin = opening ? opening->DialogueBegin : 1;
    dialogueEnd = opening ? opening->DIalogueEnd : 0;
}

void DialoguePanel::GuideInit() {
    // Lines on this list are spoken without a figure, which overrides what DialogSwitch has just
    // set.
    if (DialogueConfig::NoCharacter().Contains(GuideConfig::At(beginIndex).DialogueBegin))
        DataSet->ActiveBoySpine = false;
    Tutorial::HideHand();
}

Task<> DialoguePanel::DialogueShow(CancellationToken token) {
    // The tutorial's range replaces the one from DialogSwitch, which finds no opening row for
    // "Guide".
    if (Tutorial::IsOn()) {
        dialogueBegin = GuideConfig::At(beginIndex).DialogueBegin;
        dialogueEnd = GuideConfig::At(beginIndex).DIalogueEnd;
    }
    // The last row is included: a range from 70 to 72 plays three paragraphs.
    for (; dialogueBegin <= dialogueEnd; ++dialogueBegin) {
        EventManager::Send(PanelEventHandlerId::DialogueNext, dialogueBegin);
        // A listener to the event just sent may have closed the popup, so this is checked before
        // the paragraph starts.
        token.ThrowIfCancellationRequested();
        co_await ShowParagraph(&DialogueConfig::At(dialogueBegin), token);
        // Whoever cancelled has closed the popup or begun a new showing, which this run must not close.
        token.ThrowIfCancellationRequested();
    }
    DialogueClose();
}

Task<> DialoguePanel::ShowParagraph(const DialogueConfig* row, CancellationToken token) {
    DataSet->ActiveBoyIcon = row->Character == Boy;
    DataSet->TextDialogue = "";
    if (row->Character == Boy) {
        if (!row->VoicePath.empty()) co_await AudioManager::PlayNPC(row->VoicePath);
        // The popup may have closed while the voice was being started. The voice is then stopped
        // again and the figure does not begin to speak.
        if (token.IsCancellationRequested()) co_return AudioManager::PauseBGM(AudioManager::Voice);
        Animate(*row);
    }
    if (row->Character == Player) AudioManager::PauseBGM(AudioManager::Voice);
    // "Custom" texts are not typed but stand there in full at once.
    co_await dialogueTypingTask->RunAsync(row, 1, SplType != "Custom");
    co_await OnPanelEvent(PanelEventId::DialogueNext, token);
}

void DialoguePanel::Animate(const DialogueConfig& row) {
    const auto expression = ResOthersMananger::TryGetExpressionData(row.Expression);
    if (!expression) return;
    const auto samples = MouthDataManager::TryGetMouthData(row.VoicePath);
    if (!samples) return Console::Log("MouthDataIsNull: " + row.VoicePath);
    // Not awaited, so the figure speaks while the text is being typed.
    DataSet->NPCSpine->Say(expression->Act, expression->Eye, expression->Mouth, samples).Forget();
}

Task<> DialoguePanel::DialogueTyping(CancellationToken token, const DialogueConfig* row, int startLength, bool typed) {
    const std::string text = ContentFilter(row->Content);
    // Cancelling ends the delay without throwing, so the loop is left and the whole text follows
    // below. Uncancelled, a text of 10 characters takes about 1.8 seconds.
    for (int length = startLength; typed && length <= Text::Length(text); ++length) {
        DataSet->TextDialogue = InSpeakersColour(*row, Text::Left(text, length));
        if (co_await SuppressCancellation(Delay(TypingSpeed, token))) break;
    }
    if (IsShow() && !text.empty()) DataSet->TextDialogue = InSpeakersColour(*row, text);
}

void DialoguePanel::DialogueClose() {
    // The close button, the skip button and the end of the run all lead here, and a second call
    // must not announce the end again.
    if (!IsShow()) return;
    dialogueTypingTask->Cancel();
    dialogueShowTask->Cancel();
    // Cleared after the tasks are cancelled, because cancelled typing may still write its whole
    // text while the popup is up.
    DataSet->TextDialogue = "";
    AudioManager::PauseBGM(AudioManager::Voice);
    DataSet->NPCSpine->StopSaying();
    EventManager::Send(PanelEventHandlerId::StoreNPCActive, true);
    // Closing comes before the end is told, since the tutorial or a listener may show this popup
    // again, and a later Close would shut that new showing.
    Close();
    if (Tutorial::IsOn()) return GuideDialogueClose();

    // A listener may open the next dialogue.
    const std::uint32_t last = dialogueEnd;
    EventManager::Send(PanelEventHandlerId::DiaLoguefinish, last);
    EventManager::Send(PanelEventHandlerId::DialogueNext, last);
}

} // namespace Tamberlis::Panels
