/*
 * Opens the message box with numbered tips and gathers the confirmed answers, which come back as
 * events. The tests then compare the number or the text of these answers with what was on the
 * screen.
 */
#include "Scripts/Game/Prompts.h"
#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using Event = Panels::SystemPromptPanel::PanelEventId;
constexpr int Box = PanelId::SystemPrompt;

struct MessageBox : Journey {
    void SetUp() override {
        Start();
        app->Wait(1);
        EventManager::AddListener(Answer, [this](const Object& param) { answers.push_back(param.ToString()); });
    }
    // The call is not waited for, since its answer depends on a later tap; the half second gives
    // the box time to open.
    void Ask(int tip, const List<std::string>& arguments = {}) {
        Prompts::Confirm(tip, Answer, arguments).Forget();
        app->Wait(0.5);
    }

    static constexpr int Answer = 9000;
    List<std::string> answers;
};

TEST_F(MessageBox, OnlyTheQuestionOnTheScreenIsConfirmed) {
    Ask(33, {"木桌", "圆桌"});
    EXPECT_THAT(Texts(Box), Contains(testing::AllOf(HasSubstr("木桌"), HasSubstr("圆桌"))));
    Tap(Box, Event::ConfirmPrompt);
    EXPECT_EQ(answers.Count(), 1);

    // Another tip already holds the box when question 35 is asked, so the tap must not count as
    // its answer.
    Show(Box, 20);
    Ask(35);
    Tap(Box, Event::ConfirmPrompt);
    EXPECT_EQ(answers.Count(), 1);
}

TEST_F(MessageBox, StartingMoneyIsDepositLessDebt) {
    Ask(101);
    app->Type(Box, "InputDeposit", "500");
    app->Type(Box, "InputDebt", "800");
    Tap(Box, Event::Sure);
    // 500 less 800: the result may be negative.
    EXPECT_THAT(answers, ElementsAre("-300"));
}

TEST_F(MessageBox, ABadTipNeverLeavesAnInvisibleBoxOpen) {
    for (const char* param : {"oops", "33"}) {
        Show(Box, param);
        EXPECT_FALSE(IsShown(Box));
        EXPECT_EQ(TakeErrors().size(), 1u);
    }
    // A number without a tip still opens the box, with the number in its text.
    Show(Box, 7777);
    EXPECT_THAT(Texts(Box), Contains(HasSubstr("7777")));
}

} // namespace
} // namespace Tamberlis
