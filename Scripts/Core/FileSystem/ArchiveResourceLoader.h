#pragma once

#include "Scripts/Core/FileSystem/IResourceLoader.h"

namespace Tamberlis::inline FileSystem {

/// Takes each resource and scene from the bundle named after it. A resource whose bundle is missing or damaged is
/// logged and comes back as none.
class ArchiveResourceLoader final : public IResourceLoader {
public:
    static Ref<ArchiveResourceLoader> Instance();

    Task<> Initialize() override;
    Task<ResBundle<>> LoadResource(std::string path, std::type_index type) override;
    void UnloadResource(const std::string& path) override;
    Task<SceneBundle> LoadScene(std::string sceneName, ProgressHandler progress) override;
    void ClearCache() override;
};

} // namespace Tamberlis::inline FileSystem
