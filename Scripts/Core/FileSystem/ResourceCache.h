#pragma once

#include <optional>

#include "Platform/Base/OrderedMap.h"
#include "Scripts/Core/FileSystem/IResourceLoader.h"

namespace Tamberlis::inline FileSystem {

/// Loaded resources by path, from the least recently used to the most. Nothing is evicted.
class ResourceCache {
public:
    /// A path that is there keeps its first resource.
    void Add(const ResBundle<>& res) {
        if (!resources.Contains(res.Path)) resources.Add(res.Path, res);
    }

    /// A hit becomes the most recently used.
    std::optional<ResBundle<>> Fetch(const std::string& path) {
        if (!resources.Contains(path)) return std::nullopt;
        const ResBundle<> res = resources.At(path);
        Release(res.Path);
        Add(res);
        return res;
    }

    void Release(const std::string& path) { resources.Remove(path); }
    void Clear() { resources.clear(); }
    List<std::string> Paths() const { return resources.Keys(); }

private:
    OrderedMap<std::string, ResBundle<>> resources;
};

} // namespace Tamberlis::inline FileSystem
