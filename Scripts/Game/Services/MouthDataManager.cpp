/*
 * Reads a text of voice clips and their samples into a table in the run's state, and looks clips
 * up there. The Load without a path must finish before a lookup can find anything, and it replaces
 * the whole table at once.
 */
#include "Scripts/Game/Services/MouthDataManager.h"

#include "Platform/Base/Parse.h"
#include "Platform/Base/RunState.h"
#include "Platform/Base/Text.h"
#include "Scripts/Core/Extensions/DictionaryEx.h"
#include "Scripts/Game/Services/TextLines.h"

namespace Tamberlis::inline Logic {
namespace {

Ref<List<float>> ParseSamples(std::string_view text) {
    if (text.empty()) return nullptr;
    auto samples = New<List<float>>();
    for (const auto& piece : Text::Split(text, ',')) samples->push_back(TryParse<float>(piece).value_or(0));
    return samples;
}

} // namespace

Task<> MouthDataManager::Load() {
    RunState<MouthDataManager>().MouthData = co_await Load("Res/Others/MouthData.txt");
}

Task<MouthDataManager::Table> MouthDataManager::Load(std::string path) {
    Table table;
    for (const auto& line : co_await LoadTextLines(path)) {
        const auto bar = line.find('|');
        // Only the first bar splits the line: "a|0.2,x,1" is stored under "a" as 0.2, 0 and 1,
        // while "a|" stores a null.
        if (bar != std::string::npos) table[line.substr(0, bar)] = ParseSamples(line.substr(bar + 1));
    }
    co_return table;
}

Ref<List<float>> MouthDataManager::TryGetMouthData(const std::string& path) {
    return DictionaryEx::GetValueOrDefault(RunState<MouthDataManager>().MouthData, path);
}

} // namespace Tamberlis::inline Logic
