#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "Platform/Base/Bytes.h"
#include "Platform/Base/List.h"
#include "Platform/Graphics/Sprite.h"
#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Logic {

/// Downloads what does not come from the game server, and caches avatars in memory and in the data folder.
class HttpManager : public Component {
public:
    using HeadCallback = std::function<void(Ref<Texture>)>;
    using ProgressCallback = std::function<void(float)>;

    /// The one instance, on a scene object that is made at the first use.
    static HttpManager& Instance();

    /// Hands the avatar to the callback, unless ten downloads fail or the token is cancelled first. An address too
    /// short to be one gives the default avatar. Loads of one address share a download.
    Task<> LoadHead(std::string url, HeadCallback callback, CancellationToken token = {});

    /// Tries four times, and calls back once.
    void DownloadBytes(const std::string& url, bool isAddRandomParams, std::function<void(bool, const Bytes&)> callback,
                       ProgressCallback progress = {});
    void DownloadText(const std::string& url, bool isAddRandomParams,
                      std::function<void(bool, const std::string&)> callback, ProgressCallback progress,
                      int retryCount);
    /// Downloads into a file; a failure writes nothing.
    void WebTestDownload(const std::string& url, const std::filesystem::path& filepath);

    /// The address with a query that no cache has seen.
    static std::string GetRandomParamsUrl(const std::string& url);
    /// The name under which an address is cached: 32 hexadecimal digits.
    static std::string MD5Encrypt(const std::string& text);

    /// None when the file is no picture.
    static Ref<Texture> LoadTexture2DInStorage(const std::filesystem::path& path);
    /// The built-in avatar, which is also cached under the name.
    Ref<Texture> LoadDefaultTexture(const std::string& name);

    /// These two make the memory cache and the list of names, if they are missing.
    void InitTempTextture();
    void InitTempLisName();
    bool IshaveTempTextture(const std::string& name) const {
        return dicHeadTextureMd5 && dicHeadTextureMd5->contains(name);
    }
    /// Never replaces a cached picture.
    void SaveTempDicTextture(const std::string& name, Ref<Texture> texture) {
        InitTempTextture();
        dicHeadTextureMd5->emplace(name, texture);
    }
    Ref<Texture> LoadTempDicTextture(const std::string& name) const;

private:
    Task<> FetchHead(std::string url, CancellationToken token);
    Task<Ref<Texture>> DownloadHead(std::string url, CancellationToken token);
    Task<> Download(std::string operation, std::string url, std::function<void(bool, const std::string&)> callback,
                    ProgressCallback progress, int retryCount);

    std::optional<std::map<std::string, Ref<Texture>>> dicHeadTextureMd5;
    /// The names that are cached or being loaded.
    std::optional<List<std::string>> lisHeadName;
};

} // namespace Tamberlis::inline Logic
