/*
 * Runs Init::Launch on simulated frames and checks both ways it can end. With resources in place
 * the Init scene gives way to the UI root, the ad object and a reminders file; with an empty
 * resource root the app exits with status 1. Errors are drained through TakeErrors, so expected
 * failures are asserted by their text.
 */
#include <gmock/gmock.h>

#include "Platform/Device/AppFiles.h"
#include "Platform/Device/Application.h"
#include "Platform/Device/Lifecycle.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Widgets/Widgets.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Core/Events/EventId.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Core/UI/UIKinds.h"
#include "Scripts/Core/UI/UIManager.h"
#include "Scripts/Game/Ads/AdVertising.h"
#include "Scripts/Game/Services/SaveManager.h"
#include "Scripts/Game/StartUp/Init.h"
#include "Tests/Support/GameRun.h"

namespace Tamberlis {
namespace {

using testing::Contains;
using testing::HasSubstr;
using StartUp = GameRun;

TEST_F(StartUp, LeadsThroughTheGameSceneToTheFirstScreen) {
    ConfigManager::Clear();
    RegisterWidgets();
    RegisterUIKinds();
    RegisterGameComponents();
    Init::Launch();
    FrameLoop::RunFor(2);
    EXPECT_FALSE(Scene::Find("Init"));
    EXPECT_TRUE(UIManager::Root());
    EXPECT_TRUE(AdVertising::Instance());
    EXPECT_TRUE(std::filesystem::exists(folder / "reminders.json"));
    // No screen is registered here.
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("loading the first screen failed")));

    List<EventId> heard;
    for (const auto id : {EventId::ApplicationPause, EventId::ApplicationFocus}) {
        EventManager::AddListener(id, [&heard, id](const Object&) { heard.push_back(id); });
    }
    SaveManager::Load();
    // Leaving reports focus and then pause, and returning does the same in reverse values. These
    // four changes must yield just two events, one pause followed by one focus.
    for (const bool away : {true, false}) {
        Lifecycle::SetFocused(!away);
        Lifecycle::SetPaused(away);
    }
    EXPECT_THAT(heard, testing::ElementsAre(EventId::ApplicationPause, EventId::ApplicationFocus));
    EXPECT_TRUE(Preferences::HasKey(SaveManager::GetSavePath()));
}

TEST_F(StartUp, AFailedStepIsNamedAndEndsTheApp) {
    // Nothing can be loaded from this folder, so the launch stops at its resource step.
    const TempFolder empty;
    AppFiles::SetRoot(empty.Path());
    Init::Launch();
    FrameLoop::RunFor(0.5);
    EXPECT_EQ(Application::ExitStatus(), 1);
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("Kibo cannot start: loading the app's resources failed")));
}

} // namespace

} // namespace Tamberlis
