/*
 * Sets up a repeatable run of the app and takes it to its home. Finger takes over the clock first,
 * then Prepare fixes the zone and the seed, and only then is Launch constructed from the options
 * it returns. EnterHome works from outside, by looking at the shown controls and tapping them.
 */
#include "Tools/Drive/Driver.h"

#include <algorithm>

#include "Platform/Base/Random.h"
#include "Platform/Desktop/NamedTimeZone.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Panels/Guidance/GuidancePanel.h"
#include "Scripts/Panels/Loading/LoadingPanel.h"

namespace Tamberlis::Drive {
namespace {

/// Frames take no real time here, so one has to stand still until the network has answered.
constexpr int NetworkPatienceMilliseconds = 10'000;

// Looks for the sign only from the T on, so the hyphens of the date are not taken for one. 12:00
// at +08:00 becomes 04:00 UTC, a minus offset is added, and a bare Z counts as 00:00.
DateTime ReadInstant(const std::string& text) {
    const auto split = std::min(text.find_first_of("Z+-", text.find('T')), text.size());
    const std::string zone = text.substr(split);
    const auto local = DateTime::TryParse(text.substr(0, split));
    const auto offset = DateTime::TryParseExact(zone.size() > 1 ? zone.substr(1) : "00:00", "HH:mm");
    if (!local || !offset || zone.empty()) throw FormatError("Not a time with an offset: " + text);
    return (zone[0] == '-' ? *local + offset->TimeOfDay() : *local - offset->TimeOfDay()).WithKind(DateTimeKind::Utc);
}

bool Offers(int panel, PanelEventKey event) {
    return std::ranges::any_of(ShownControls(), [&](const ShownControl& control) {
        return control.Panel == panel && control.Event == event.Value && control.IsReachable();
    });
}

} // namespace

Driver::Driver(const Options& options) : Finger(ReadInstant(options.Now)), launch(Prepare(options)) {}

// The member network is declared before launch, so it is already constructed when Intercept
// assigns to it; until then Network() has nothing to refer to.
LaunchOptions Driver::Prepare(const Options& options) {
    Clock::UseZone(Desktop::NamedTimeZone(options.Zone));
    Random::Seed(options.Seed);
    return {.DataFolder = options.Data,
            .ServerUrl = options.Server,
            .Network = {options.TrustedCertificates, NetworkPatienceMilliseconds},
            .Intercept = [this](Ref<WebTransport> server) { return network = New<ScriptedTransport>(server); }};
}

Desktop::Offscreen& Driver::Screen() {
    if (!screen) screen = std::make_unique<Desktop::Offscreen>();
    return *screen;
}

void Driver::EnterHome() {
    using Login = Panels::LoadingPanel::PanelEventId;
    using Choice = Panels::GuidancePanel::PanelEventId;
    // Sixty looks half a second apart, about 30 seconds of the app's time. Offers is asked first
    // because Tap throws when the control is missing.
    for (int look = 0; look < 60; ++look) {
        Wait(0.5);
        if (Offers(PanelId::Loading, Login::Login_QQ)) Tap(PanelId::Loading, Login::Login_QQ);
        if (Offers(PanelId::Guidance, Choice::jizhang)) Tap(PanelId::Guidance, Choice::jizhang);
        if (PanelManager::IsShown(PanelId::Background) && !PanelManager::IsShown(PanelId::Loading)) return;
    }
    throw Failure("The home did not open.");
}

} // namespace Tamberlis::Drive
