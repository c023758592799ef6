/*
 * Lists the app's files under lower-case paths but opens them by their original spelling. An entry
 * number is a position in the list of original paths, so both containers are always rebuilt
 * together.
 */
#include "Scripts/Core/FileSystem/DataSource.h"

#include "Platform/Base/Text.h"
#include "Platform/Device/AppFiles.h"
#include "Scripts/Core/Extensions/DictionaryEx.h"

namespace Tamberlis::inline FileSystem {

Ref<Stream> AppFilesDataSource::OpenRead(DataHandle handle) const {
    return AppFiles::OpenRead(paths[handle.NodeHandle()]);
}

Task<Bytes> AppFilesDataSource::ReadAllBytesAsync(DataHandle handle) const {
    return AppFiles::ReadAllBytesAsync(paths[handle.NodeHandle()]);
}

void AppFilesDataSource::Update() {
    indexes.clear();
    paths.clear();
    for (const std::string& path : AppFiles::List()) {
        // The number is the position that the next line fills.
        DictionaryEx::Add(indexes, Text::ToLower(path), static_cast<int32_t>(paths.size()));
        paths.push_back(path);
    }
}

} // namespace Tamberlis::inline FileSystem
