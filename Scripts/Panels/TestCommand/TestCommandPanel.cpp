/*
 * Reads a typed line, splits it at spaces and runs one of two commands, reporting mistakes in the
 * log. The command's name and word count are checked first, then each command checks its own
 * arguments.
 */
#include "Scripts/Panels/TestCommand/TestCommandPanel.h"

#include <cstdint>
#include <string>

#include "Platform/Base/Console.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis::Panels {
namespace {

using Words = List<std::string>;

void EditAnCat(const Words& words) {
    if (!Words{"food", "clean", "happy"}.Contains(words[1]))
        return Console::Error("command 无法修改该猫咪参数 仅允许修改food clean happy");
    if (Parse<std::uint32_t>(words[2]) > 100) Console::Error("command 猫咪数值非法");
}

// An unknown id is refused before the count is even parsed. Counts of 1 and 1000 are both
// accepted, and the request is not awaited.
void GetItem(const Words& words) {
    const auto id = Parse<std::uint32_t>(words[1]);
    if (!ShopItemsConfig::GetConfig(id)) return Console::Error("command 道具编号非法 请查证输入道具id");
    const auto count = Parse<std::uint32_t>(words[2]);
    if (count < 1 || count > 1000) return Console::Error("command 道具数量非法 请输入1~1000的数值");
    NetworkManager::TestGetItem(id, count).Forget();
}

// Both commands read words 1 and 2, so fewer than three words must stop here. Further words are
// ignored.
void Run(const Words& words) {
    if (words[0] != "editcat" && words[0] != "getitem") return Console::Log("command 指令错误");
    if (words.Count() < 3) return Console::Log("command 指令参数数量错误");
    words[0] == "editcat" ? EditAnCat(words) : GetItem(words);
}

} // namespace

PanelEventCollection TestCommandPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &TestCommandPanel::Close},
        {PanelEventId::Sure, &TestCommandPanel::PanelEventSure},
    };
}

void TestCommandPanel::PanelEventSure() {
    // A copy, so that clearing the field does not empty the line about to run.
    const std::string line = DataSet->InputRemark->Text();
    if (line.empty()) return;
    DataSet->InputRemark->SetText("");
    Run(Text::Split(line, ' '));
}

} // namespace Tamberlis::Panels
