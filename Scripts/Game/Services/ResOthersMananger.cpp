/*
 * Fills one object in the run's state from five text resources, read one after the other, and
 * answers lookups from it. Each member is set as soon as its own resource is read, so a lookup
 * during Load may find some texts and not yet others.
 */
#include "Scripts/Game/Services/ResOthersMananger.h"

#include "Platform/Base/Console.h"
#include "Platform/Base/RunState.h"
#include "Platform/Base/Text.h"
#include "Scripts/Core/Extensions/DictionaryEx.h"
#include "Scripts/Game/Services/TextLines.h"

namespace Tamberlis::inline Logic {

ResOthersMananger& ResOthersMananger::Loaded() {
    return RunState<ResOthersMananger>();
}

Task<> ResOthersMananger::Load() {
    Loaded().ExpressionData = co_await ExpressionLoad("Res/Others/ExpressionData.txt");
    Loaded().PrivateTxt = co_await PrivateLoad("Res/Others/SystemPrivate.txt");
    Loaded().UserTxt = co_await PrivateLoad("Res/Others/SystemAgreement.txt");
    Loaded().RaiseCatTxt = co_await PrivateLoad("Res/Others/RaiseCat.txt");
    Loaded().FuncTxt = co_await PrivateLoad("Res/Others/Func.txt");
}

Task<ResOthersMananger::ExpressionTable> ResOthersMananger::ExpressionLoad(std::string path) {
    ExpressionTable table;
    for (const auto& line : co_await LoadTextLines(path)) {
        const auto fields = Text::Split(line, '|');
        // The first line of a key wins. Fields beyond the fifth are ignored, and the remark in the
        // second is not kept.
        if (fields.Count() < 5 || table.contains(fields[0])) {
            Console::Warn("Skipped a short or repeated expression: " + line);
        } else {
            table[fields[0]] = New<Expression>(Expression{fields[2], fields[3], Text::Split(fields[4], ',')});
        }
    }
    co_return table;
}

Task<ResOthersMananger::Document> ResOthersMananger::PrivateLoad(std::string path) {
    const auto lines = co_await LoadTextLines(path);
    // A text with nothing but empty lines also yields no lines, so it becomes none, just like a
    // missing one, and not an empty string.
    co_return lines.empty() ? Document() : Text::Join(lines, "");
}

Ref<Expression> ResOthersMananger::TryGetExpressionData(const std::string& key) {
    return DictionaryEx::GetValueOrDefault(Loaded().ExpressionData, key);
}

} // namespace Tamberlis::inline Logic
