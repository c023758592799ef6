/*
 * Types into a text field through the simulated keyboard and pointer and checks the text that
 * remains, the text shown and the notices sent. Focus builds a fresh field and taps it, because
 * keys and commits go to whatever has the focus. From there a test sends input in order and
 * compares the end result, so one wrong step in a sequence shows up in the final text.
 */
#include <gmock/gmock.h>

#include <array>
#include <string>

#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Widgets/TextField.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;

struct Typing : testing::Test, Stage {
    TextField& Focus(const std::string& attributes) {
        // A test may call this several times, and the lookup by name below has to find the new
        // field, not the one before.
        Scene::Clear();
        Show("<Node><TextField name='Field' style='field' width='300' " + attributes + "/></Node>");
        Tap("Field");
        return The<TextField>("Field");
    }
};

TEST_F(Typing, OnlyACommittedCompositionBecomesText) {
    TextField& field = Focus("");
    List<std::string> notices;
    field.ValueChanged.Add([&](std::string text) { notices.push_back(text); });
    field.EditEnded.Add([&](std::string text) { notices.push_back("end " + text); });
    Keyboard::Compose("wu fan");
    Desktop::Offscreen().Draw();
    Keyboard::Commit("午饭");
    Keyboard::Compose("chi");
    // The press outside the field ends the editing while "chi" is still being composed. That
    // composition is dropped, the commit after it finds no focused field, and setting the same
    // text again sends no notice.
    Pointer::Press({5, 5});
    Keyboard::Commit("丢");
    field.SetText("午饭");
    field.SetText("晚饭");
    EXPECT_THAT(notices, ElementsAre("午饭", "end 午饭", "晚饭"));
    FrameLoop::RunFor(1);
    EXPECT_EQ(FrameLoop::TimeToNextFrame(), std::nullopt);
}

TEST_F(Typing, KeysEditWholeCharacters) {
    // The caret starts at the end. Left and a selecting Left mark 鱼, Cut leaves "a🐱b", Backspace
    // takes the whole cat, Home and Delete take the a, and Paste puts 鱼 behind the b. The
    // Backspace right after Home has nothing to remove.
    TextField& field = Focus("text='a🐱鱼b'");
    Keyboard::Press(Key::Left);
    Keyboard::Press(Key::Left, true);
    Keyboard::Press(Key::Cut);
    Keyboard::Press(Key::Backspace);
    Keyboard::Press(Key::Home);
    Keyboard::Press(Key::Backspace);
    Keyboard::Press(Key::Delete);
    Keyboard::Press(Key::End);
    Keyboard::Press(Key::Paste);
    EXPECT_EQ(field.Text(), "b鱼");
    Keyboard::Press(Key::SelectAll);
    // The text shrinks under a selection of two characters, and the next commit must still land in
    // the empty field.
    field.SetText("");
    Keyboard::Commit("新");
    Keyboard::Press(Key::Enter);
    EXPECT_EQ(field.Text(), "新");
    EXPECT_FALSE(field.IsFocused());
}

TEST_F(Typing, LimitsKeepWhatFits) {
    // Attributes, typed text, kept text. Characters that do not fit are left out one by one and
    // the rest stays: a minus counts just at the start and a point just once. The cat takes more
    // than the one place left of 3, so it is dropped whole.
    const std::array<std::string, 3> cases[] = {
        {"maxLength='3'", "午饭🐱", "午饭"},
        {"content='digits'", "-1e9.5", "195"},
        {"content='integer'", "-1-2.5", "-125"},
        {"content='decimal'", "1.2.5元", "1.25"},
        {"", "一\n二\t", "一二"},
        {"multiline='true'", "一\r\n二", "一\n二"},
    };
    for (const auto& [attributes, typed, kept] : cases) {
        const TextField& field = Focus(attributes);
        Keyboard::Commit(typed);
        EXPECT_EQ(field.Text(), kept);
    }
}

TEST_F(Typing, ASecretIsNeitherShownNorCopied) {
    const TextField& field = Focus("secret='true' text='1234'");
    Keyboard::Press(Key::SelectAll);
    Keyboard::Press(Key::Copy);
    EXPECT_EQ(Keyboard::Clipboard().Read(), "");
    EXPECT_EQ(field.ShownText(), "●●●●");
}

TEST_F(Typing, TheCaretOfASecretStepsOverWholeCharacters) {
    const TextField& field = Focus("secret='true' text='a🐱b'");
    Keyboard::Press(Key::Left);
    Keyboard::Press(Key::Left);
    // The caret stands before the cat, which gives "a1🐱b". Right crosses the cat in one step, so
    // the 2 lands before the b, and the last Backspace removes that 2 again.
    Keyboard::Commit("1");
    Keyboard::Press(Key::Right);
    Keyboard::Commit("2");
    Keyboard::Press(Key::End);
    Keyboard::Press(Key::Left);
    Keyboard::Press(Key::Backspace);
    EXPECT_EQ(field.Text(), "a1🐱b");
}

} // namespace

} // namespace Tamberlis
