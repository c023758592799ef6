/*
 * Builds one run of the app in a fixed order and takes it down again. The steps of Start lean on
 * earlier ones: the settings come from the opened data folder, the transport is chosen by those
 * settings, and the first scene comes last, once its screens and components are registered.
 */
#include "App/Launch.h"

#include "App/Screens.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Lifecycle.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Scripts/Game/Settings.h"
#include "Scripts/Game/StandIns/StandIns.h"
#include "Scripts/Game/StartUp/Init.h"
#include "Server/EmbeddedTransport.h"

namespace Tamberlis {
namespace {

Ref<WebTransport> Connect(const LaunchOptions& options) {
    const Settings& settings = Settings::Current();
    if (settings.UsesLocalServer()) return New<Server::EmbeddedTransport>(DataFolder::Path(), settings.DebugGrant);
    return New<Desktop::CurlTransport>(options.Network);
}

/// An address may be given with or without the path that all requests share.
std::string WithRequestPath(std::string url) {
    // One closing slash goes first, so "host/" and "host/api/v1/" both end as "host/api/v1", while
    // an empty address stays empty.
    if (url.ends_with('/')) url.pop_back();
    return url.empty() || url.ends_with("/api/v1") ? url : url + "/api/v1";
}

void Start(const LaunchOptions& options) {
    DataFolder::Open(options.DataFolder);
    Settings::Current() = Settings::Load(DataFolder::Path());
    // Must follow the load, which replaces the whole settings object and with it any address set
    // before.
    Settings::Current().BaseUrl = WithRequestPath(options.ServerUrl);
    Web::SetTransport(options.Intercept ? options.Intercept(Connect(options)) : Connect(options));
    UseStandIns();

    RegisterScreens();
    RegisterGameComponents();
    Init::Launch();
}

} // namespace

Launch::Launch(const LaunchOptions& options) {
    try {
        Start(options);
    } catch (const std::exception&) {
        // A constructor that throws gets no destructor call, so the run has to be ended here.
        FrameLoop::EndRun();
        throw;
    }
}

Launch::~Launch() {
    // Quitting is announced while the scene still exists; the run itself ends last.
    Lifecycle::NotifyQuit();
    Scene::Clear();
    FrameLoop::EndRun();
}

} // namespace Tamberlis
