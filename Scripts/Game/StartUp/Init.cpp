/*
 * Takes the app from launch to the scene "Game". Launch makes the global choices for HTTP and
 * serialization, then creates an object carrying Init; its OnStart runs the resource system, the
 * fonts and the scene change in that order, as one start-up step. RegisterGameComponents is
 * separate and has to run before a layout needs those components.
 */
#include "Scripts/Game/StartUp/Init.h"

#include "Platform/Base/MessagePackOptions.h"
#include "Platform/Graphics/TextSettings.h"
#include "Platform/Scene/ComponentKinds.h"
#include "Platform/Scene/SceneObject.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Core/Utils/HttpUtils.h"
#include "Scripts/Game/Ads/AdVertising.h"
#include "Scripts/Game/Android/HskCallbackListerner.h"
#include "Scripts/Game/Services/TextLines.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/StandIns/AdCard.h"
#include "Scripts/Game/StartUp/Game.h"
#include "Scripts/Game/StartUp/GameManager.h"
#include "Scripts/Game/StartUp/Test.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr auto TextSettingsPath = "Res/Others/TextSettings.txt";

Task<> InstallTextSettings() {
    const auto families = co_await LoadTextLines(TextSettingsPath);
    // An empty list counts as a failure, which StartUpStep turns into an abort, so the game scene
    // is not entered without a font.
    if (families.empty()) throw IOError(std::string(TextSettingsPath) + " names no font");
    TextSettings::Current() = {families};
}

/// Not a method of Init, which the scene that it loads destroys.
Task<> SwitchToGame() {
    co_await ResourceMgr::Instance().Initialize();
    // Between the two on purpose: the resource system is up by now, and the scene's texts will
    // find their fonts set.
    co_await InstallTextSettings();
    co_await ResourceMgr::Instance().LoadScene("Game");
}

} // namespace

void Init::Launch() {
    // The setting is inverted: PlainHttp true means HTTPS off.
    HttpUtils::SetUseHttps(!Settings::Current().PlainHttp);
    RegisterResolvers();
    SceneObject::Create("Init").AddComponent<Init>();
}

void Init::RegisterResolvers() {
    using enum MessagePackOptions::Resolver;
    // Replaces the default options as a whole, so a field set earlier does not survive.
    MessagePackOptions::Default() = {
        .Resolvers = {BuiltIn, EngineBlittable, Engine, Standard},
        .Compression = MessagePackOptions::CompressionKind::Lz4Block,
        .TrustsData = true,
        .ResistsHashCollisions = false,
    };
}

void Init::OnStart() {
    StartUpStep("the app's resources", SwitchToGame()).Forget();
}

void RegisterGameComponents() {
    // The string is given apart from the C++ type, so renaming a class leaves the registered name
    // as it was.
    ComponentKinds::Add<AdCard>("AdCard");
    ComponentKinds::Add<AdVertising>("AdVertising");
    ComponentKinds::Add<Game>("Game");
    ComponentKinds::Add<HskCallbackListerner>("HskCallbackListerner");
    ComponentKinds::Add<Test>("Test");
}

} // namespace Tamberlis::inline Logic
