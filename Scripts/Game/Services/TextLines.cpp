/*
 * Loads a text resource and cuts it into lines for the table and document readers.
 */
#include "Scripts/Game/Services/TextLines.h"

#include "Platform/Assets/TextAsset.h"
#include "Platform/Base/Text.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"

namespace Tamberlis::inline Logic {

Task<List<std::string>> LoadTextLines(std::string path) {
    const auto loaded = co_await ResourceMgr::Instance().Load<TextAsset>(path);
    if (!loaded.Resource) co_return {};
    // "a\r\nb" becomes "a", an empty piece and "b"; the erase below removes the empty one.
    auto lines = Text::Split(Text::Replace(loaded.Resource->Text(), "\r", "\n"), '\n');
    std::erase(lines, "");
    co_return lines;
}

} // namespace Tamberlis::inline Logic
