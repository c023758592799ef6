/*
 * Taps through the first screen while the network drops or delays answers, then checks which
 * requests were sent and which panels are shown. Time passes only as the tests let it, so the
 * waits decide which answer comes first.
 */
#include "Scripts/Panels/Guidance/GuidancePanel.h"
#include "Scripts/Panels/Loading/LoadingPanel.h"
#include "Scripts/Panels/Shared/Tutorial.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using FirstScreen = Journey;
using Event = Panels::LoadingPanel::PanelEventId;

TEST_F(FirstScreen, AnUnreachableServerIsAskedTwiceAndThenBlocksTheWay) {
    Start();
    // One drop more than the requests expected, so that a third attempt would fail too and appear
    // in the list.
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
    // The first answer takes 9 seconds and the second tap comes after 8, so both logins overlap.
    // The last wait lets the late answer arrive, which must not pull again.
    app->Network().SetLatency(9);
    Tap(PanelId::Loading, Event::Login_QQ);
    app->Network().SetLatency(0);
    app->Wait(8);
    Tap(PanelId::Loading, Event::Login_QQ);
    app->Wait(5);
    EXPECT_EQ(Requests("pullCats").Count(), 1);
    EXPECT_THAT(Drive::ShownPanels(), ElementsAre(PanelId::Loading, PanelId::Guidance));
}

TEST_F(FirstScreen, SkippingTheTutorialClaimsWhatItWouldHaveHandedOutAndGoesHome) {
    Start();
    app->Wait(1);
    Tap(PanelId::Loading, Event::Login_QQ);
    app->Wait(3);
    // Called to clear the requests of the login, so that only those caused by skipping are looked
    // at below.
    RequestNames();
    Tap(PanelId::Guidance, Panels::GuidancePanel::PanelEventId::jizhang);
    app->Wait(3);

    List<std::string> claims;
    // The two kinds of claim are gathered in one list to check their order as well.
    for (const auto& request : app->Network().TakeRequests()) {
        if (request.Name == "qiandao") claims.push_back(request.Name);
        if (request.Name == "lifeHuoDong") claims.push_back(Json::parse(request.Body)["a"]);
    }
    EXPECT_THAT(claims, ElementsAre("qiandao", "A1", "A2"));
    EXPECT_THAT(Drive::ShownPanels(), ElementsAre(PanelId::Background, PanelId::MainPage));
    EXPECT_FALSE(Panels::Tutorial::IsOn());
}

} // namespace
} // namespace Tamberlis
