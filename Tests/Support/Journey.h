#pragma once

#include <gmock/gmock.h>

#include <optional>
#include <string>

#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/PanelId.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Drive/Driver.h"

namespace Tamberlis {

/// A test that operates the whole app, on a data folder of its own. An unexpected error line fails it.
class Journey : public testing::Test {
protected:
    /// Starts the app at the first screen, quitting the run before if there is one. `now` has an offset, as
    /// `options.Now`.
    void Start(const std::string& now = "");
    /// The same, and on to the home.
    void StartAtHome(const std::string& now = "");

    /// These expect the screen to receive the event, and then give what follows half a second.
    void Tap(int panel, PanelEventKey event, std::optional<int> index = {});
    void Hold(int panel, PanelEventKey event, std::optional<int> index = {});
    /// Opens a screen directly.
    void Show(int panel, const Object& param = {});

    /// The view model of a loaded screen.
    template <class T>
    static T& Model(int panel) {
        return *Object(PanelManager::Find(panel)->GetDataSet()).As<Ref<T>>();
    }
    static bool IsShown(int panel) { return PanelManager::IsShown(panel); }
    /// The texts that the user sees on that screen.
    static List<std::string> Texts(int panel);
    /// Expects the message box to show that row of the tips table, and closes it.
    void DismissTip(int tipId);

    /// The names of the requests since the last of these two was asked.
    List<std::string> RequestNames();
    /// The bodies of those with that name.
    List<Json> Requests(const std::string& name);

    TempFolder folder;
    Drive::Options options{.Data = folder.Path()};
    std::optional<Drive::Driver> app;
};

} // namespace Tamberlis
