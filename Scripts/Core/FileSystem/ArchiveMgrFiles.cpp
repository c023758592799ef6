/*
 * Merges the file lists of all sources into one map from path to handle, through which OpenRead
 * and ReadAllBytesAsync find the source that holds a file. Adding a package appends it to the list
 * of packages and rebuilds the map.
 */
#include <map>

#include "Platform/Base/RunState.h"
#include "Scripts/Core/FileSystem/ArchiveMgr.h"
#include "Scripts/Core/FileSystem/Package/Package.h"

namespace Tamberlis::inline FileSystem {
namespace {

struct DataFiles {
    DataFiles() { Refresh(); }

    void Refresh() {
        // Later sources overwrite earlier ones in the map, so this order decides who wins:
        // packages as added, then the app's files.
        Sources = Packages;
        Sources.push_back(AppFilesSource);
        // Handles hold positions in Sources, which shift: with two packages the app's files are
        // source 2, with three they are source 3. Old handles must not survive a rebuild.
        Handles.clear();
        for (int source = 0; source < Sources.Count(); ++source) {
            for (const auto& [path, entry] : Sources[source]->Entries())
                Handles.insert_or_assign(path, DataHandle(source, entry));
        }
    }

    Ref<DataSource> AppFilesSource = New<AppFilesDataSource>();
    List<Ref<DataSource>> Packages;
    List<Ref<DataSource>> Sources;
    std::map<std::string, DataHandle> Handles;
};

DataFiles& Files() {
    return RunState<DataFiles>();
}

} // namespace

void ArchiveMgr::RefreshDataSource() {
    Files().Refresh();
}

void ArchiveMgr::LoadExternPackage(const std::string& filePath) {
    // A package whose index cannot be read throws here, before the list changes.
    Files().Packages.push_back(New<FilePackage>(filePath));
    RefreshDataSource();
}

void ArchiveMgr::LoadInnerPackage(const std::string& appFilePath) {
    Files().Packages.push_back(New<AppFilesPackage>(appFilePath));
    RefreshDataSource();
}

Ref<Stream> ArchiveMgr::OpenRead(const std::string& path) {
    if (!Files().Handles.contains(path)) return nullptr;
    const DataHandle handle = Files().Handles.at(path);
    return Files().Sources[handle.ArchiveHandle()]->OpenRead(handle);
}

Task<std::optional<Bytes>> ArchiveMgr::ReadAllBytesAsync(std::string path) {
    if (!Files().Handles.contains(path)) co_return std::nullopt;
    const DataHandle handle = Files().Handles.at(path);
    co_return co_await Files().Sources[handle.ArchiveHandle()]->ReadAllBytesAsync(handle);
}

} // namespace Tamberlis::inline FileSystem
