/*
 * Builds a UI framework whose layouts come from strings held in a map. The constructor registers
 * kinds, screen classes and a loader and then starts the UI; after that, a test writes a body,
 * shows the screen, and the loader wraps the body in a root element and parses it. Fixture and
 * loader share the map through a Ref, so later writes reach the loader. Panels note their events
 * as short texts, which tests compare.
 */
#include "Tests/Scripts/Core/UI/FixtureScreens.h"

#include "Platform/Base/Format.h"
#include "Platform/Scene/Prefab.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Core/UI/UIKinds.h"
#include "Scripts/Core/UI/UIManager.h"
#include "Tests/Support/Finish.h"

namespace Tamberlis {
namespace {

constexpr const char* Canvas =
    R"(<Node><UIRoot Widgets="." Navigations="." Windows="." Popups="." Messages="." Systems="."/></Node>)";

class WrittenLayouts : public IResourceLoader {
public:
    explicit WrittenLayouts(Ref<std::map<std::string, std::string>> bodies) : bodies(std::move(bodies)) {}

    Task<ResBundle<>> LoadResource(std::string path, std::type_index) override {
        // A fragment without a layout loads as null, and this is checked before the map's []
        // below, which would insert an empty entry. A panel without one does get that empty entry
        // and opens with no children.
        const bool isFragment = path.starts_with("Res/Prefabs/UI/Fragments/");
        if (isFragment && !bodies->contains(path)) co_return {path, nullptr};
        const bool isCanvas = path == UIManager::CANVAS_PREFAB_PATH;
        const std::string root = isFragment ? "FixtureFragment" : "FixturePanel";
        // The canvas is fixed. Otherwise a body <Node/> becomes
        // <FixturePanel><Node/></FixturePanel>, or the same within FixtureFragment.
        const std::string xml = isCanvas ? Canvas : "<" + root + ">" + (*bodies)[path] + "</" + root + ">";
        co_return {path, New<Prefab>(LayoutElement::Parse(xml, path))};
    }
    Task<> Initialize() override { return {}; }
    void UnloadResource(const std::string&) override {}
    Task<SceneBundle> LoadScene(std::string name, ProgressHandler) override { co_return {name}; }
    void ClearCache() override {}

private:
    Ref<std::map<std::string, std::string>> bodies;
};

std::string Note(const PanelEvent& event) {
    // An int parameter goes before a row index: event 2 with parameter 1 gives "2=1", event 1 from
    // row 2 gives "1@2", and a plain event 7 gives "7".
    if (event.Param.Is<int>()) return Format("{0}={1}", event.EventId, event.Param);
    return event.Array ? Format("{0}@{1}", event.EventId, event.ArrayIndex) : ToText(event.EventId);
}

} // namespace

PanelEventCollection FixturePanel::PanelEvents() {
    const auto hear = [this](const PanelEvent& event) {
        // Noted before Then runs, because Then may destroy this screen.
        Heard.push_back(Note(event));
        if (Then) Then(event);
    };
    PanelEventCollection handlers;
    for (int id = 1; id <= 9; ++id) handlers.push_back({id, hear});
    return handlers;
}

FixtureScreens::FixtureScreens() {
    RegisterUIKinds();
    ComponentKinds::Add<FixturePanel>("FixturePanel", ElementRole::Widget);
    ComponentKinds::Add<FixtureFragment>("FixtureFragment", ElementRole::Widget);
    for (int id = 1; id <= 12; ++id) {
        // The twelve classes share one C++ type and differ in name and id. Screen 1 is Fixture1,
        // the name under which Write stores its layout.
        ClassRegistry::Add<FixturePanel>(ClassRegistry::ScriptsModule, Format("Fixture{0}", id),
                                         {New<PanelConfigAttribute>(PanelConfig{id})});
    }
    // The loader and all classes are registered before StartUp, so that what it loads can be
    // found.
    ResourceMgr::Instance().RegisterLoader(New<WrittenLayouts>(bodies));
    Finish(UIManager::StartUp());
}

void FixtureScreens::Write(const std::string& body) {
    (*bodies)[Format(PanelManager::PATH, "Fixture1")] = body;
}

void FixtureScreens::WriteFragment(const std::string& name, const std::string& body) {
    (*bodies)[Format(PanelManager::FRAGMENT_PATH, name)] = body;
}

FixturePanel& FixtureScreens::Open(const std::string& body) {
    // Changes the stored text alone; a layout takes effect when the loader next reads it.
    Write(body);
    Finish(PanelManager::ShowAsync(1));
    return Screen(1);
}

List<std::string> FixtureScreens::Texts() {
    auto shown = Drive::ShownTexts();
    // Orders the texts from top to bottom, whatever the order of the drawn controls. Those at the
    // same height keep their order.
    std::ranges::stable_sort(shown, {}, [](const auto& text) { return text.Point.y; });
    List<std::string> texts;
    for (const auto& text : shown) texts.push_back(text.Text);
    return texts;
}

} // namespace Tamberlis
