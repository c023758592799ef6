#include "Scripts/Panels/Loading/LoadingPanel.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using FirstScreen = Journey;
using Event = Panels::LoadingPanel::PanelEventId;

TEST_F(FirstScreen, AnUnreachableServerIsAskedTwiceAndThenBlocksTheWay) {
    Start();
    for (int attempt = 0; attempt < 3; ++attempt) app->Network().Drop("getClientV");
    app->Wait(10);
    EXPECT_THAT(RequestNames(), ElementsAre("getClientV", "getClientV"));
    DismissTip(43);
    EXPECT_TRUE(IsShown(PanelId::SystemPrompt));
    TakeErrors();
}

TEST_F(FirstScreen, ALateAnswerAndASecondTryPullOnce) {
    Start();
    app->Wait(1);
    app->Network().SetLatency(9);
    Tap(PanelId::Loading, Event::Login_QQ);
    app->Network().SetLatency(0);
    app->Wait(8);
    Tap(PanelId::Loading, Event::Login_QQ);
    app->Wait(5);
    EXPECT_EQ(Requests("pullCats").Count(), 1);
    EXPECT_THAT(Drive::ShownPanels(), ElementsAre(PanelId::Loading, PanelId::Guidance));
}

} // namespace
} // namespace Tamberlis
