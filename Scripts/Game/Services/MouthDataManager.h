#pragma once

#include <string>
#include <unordered_map>

#include "Platform/Base/List.h"
#include "Platform/Base/Ref.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Logic {

/// How far the dialogue character's mouth is open over each voice clip.
class MouthDataManager {
public:
    using Table = std::unordered_map<std::string, Ref<List<float>>>;

    static Task<> Load();
    /// Reads lines of "clip|sample,sample,…". A sample that is no number is 0, and the last line of a clip wins.
    static Task<Table> Load(std::string path);
    /// The samples of the clip of that name; null when it has none.
    static Ref<List<float>> TryGetMouthData(const std::string& path);

private:
    Table MouthData;
};

} // namespace Tamberlis::inline Logic
