/*
 * Starts the app for a test and works it through its screens. Taps, holds and shown panels are
 * each followed by a fixed stretch of app time, so that a test can look at the outcome straight
 * away. Tap and Hold also fail the test when the screen did not receive the event, but let it go
 * on.
 */
#include "Tests/Support/Journey.h"

#include "Scripts/Panels/SystemPrompt/SystemPromptPanel.h"

namespace Tamberlis {
namespace {

constexpr double Settling = 0.5;

} // namespace

// The old app is gone before the new one starts. An empty time keeps the one in the options, which
// may stem from an earlier start.
void Journey::Start(const std::string& now) {
    app.reset();
    if (!now.empty()) options.Now = now;
    app.emplace(options);
}

void Journey::StartAtHome(const std::string& now) {
    Start(now);
    app->EnterHome();
}

void Journey::Tap(int panel, PanelEventKey event, std::optional<int> index) {
    EXPECT_TRUE(app->Tap(panel, event, index)) << "Screen " << panel << " did not receive event " << event.Value;
    app->Wait(Settling);
}

void Journey::Hold(int panel, PanelEventKey event, std::optional<int> index) {
    EXPECT_TRUE(app->Hold(panel, event, index)) << "Screen " << panel << " did not receive event " << event.Value;
    app->Wait(Settling);
}

void Journey::Show(int panel, const Object& param) {
    PanelManager::Show(panel, param);
    app->Wait(Settling);
}

List<std::string> Journey::Texts(int panel) {
    List<std::string> texts;
    for (const auto& shown : Drive::ShownTexts()) {
        if (shown.Panel == panel) texts.push_back(shown.Text);
    }
    return texts;
}

// If no tip is shown, the assertion leaves this method but not the test that called it.
void Journey::DismissTip(int tipId) {
    ASSERT_TRUE(IsShown(PanelId::SystemPrompt)) << "Tip " << tipId << " is not shown";
    const std::string& wording = TipsConfig::At(tipId).Tips;
    // The wording is compared up to its first placeholder: "Need {0} more" would be matched by a
    // text starting with "Need ". Without a brace the whole wording counts.
    EXPECT_THAT(Texts(PanelId::SystemPrompt),
                testing::Contains(testing::StartsWith(wording.substr(0, wording.find('{')))));
    using Event = Panels::SystemPromptPanel::PanelEventId;
    // The prompt has two forms, each closed by its own event.
    const bool isNotice = Model<Panels::SystemPromptDataSet>(PanelId::SystemPrompt).ActiveSystemTip;
    Tap(PanelId::SystemPrompt, isNotice ? Event::CloseSystem : Event::Close);
}

List<std::string> Journey::RequestNames() {
    List<std::string> names;
    for (const auto& request : app->Network().TakeRequests()) names.push_back(request.Name);
    return names;
}

// Requests of other names are taken along with the wanted ones and are not kept, so ask for
// everything of interest in one go.
List<Json> Journey::Requests(const std::string& name) {
    List<Json> bodies;
    for (const auto& request : app->Network().TakeRequests()) {
        if (request.Name == name) bodies.push_back(Json::parse(request.Body));
    }
    return bodies;
}

} // namespace Tamberlis
