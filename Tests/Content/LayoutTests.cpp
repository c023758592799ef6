/*
 * Runs CheckLayout over the layout of each registered script class, in a started app. The class
 * name gives the layout's path, the loaded prefab is copied, and the copy is checked and
 * destroyed.
 */
#include <regex>

#include "Platform/Base/Format.h"
#include "Platform/Scene/Prefab.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Tests/Content/LayoutCheck.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis {
namespace {

using ContentCheck = Journey;

TEST_F(ContentCheck, EveryLayoutAgreesWithItsScreen) {
    Start();
    app->Wait(0.4);
    for (const ClassInfo* type : ClassRegistry::ClassesOf(ClassRegistry::ScriptsModule)) {
        const bool isScreen = !type->OwnAttributes<PanelConfigAttribute>().empty();
        // A room's layout is named by its number alone.
        const std::string name = std::regex_replace(type->Name, std::regex("Background(\\d+)Fragment"), "$1");
        // "Background12Fragment" has become "12" here, while a name that does not match the
        // pattern is unchanged. The panel attribute decides between the two path patterns.
        const std::string path = Format(isScreen ? PanelManager::PATH : PanelManager::FRAGMENT_PATH, name);
        const Ref<Prefab> layout = Finish(ResourceMgr::Instance().Load<Prefab>(path)).Resource;
        // A missing layout ends the test, since there is nothing to copy; faults found in a layout
        // are added without stopping the loop.
        ASSERT_TRUE(layout) << path;

        layout->SetActive(false);
        SceneObject& copy = layout->Instantiate();
        for (const std::string& fault : CheckLayout(*copy.GetComponent<BasePanel>())) {
            ADD_FAILURE() << type->Name << ": " << fault;
        }
        copy.Destroy();
    }
}

} // namespace
} // namespace Tamberlis
