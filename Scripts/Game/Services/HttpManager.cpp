/*
 * Loads avatars and downloads files over the web. An avatar is looked for in memory, then in the
 * data folder, and is only then fetched; its URL's MD5 hash is the key in memory and the file name
 * on disk. The first request for a URL does the loading, and later ones wait for its picture for a
 * limited time. The general downloads share one retry loop and report through callbacks.
 */
#include "Scripts/Game/Services/HttpManager.h"

#include <fmt/format.h>

#include "Platform/Assets/BuiltInResources.h"
#include "Platform/Base/Console.h"
#include "Platform/Base/Md5.h"
#include "Platform/Base/Random.h"
#include "Platform/Base/RunState.h"
#include "Platform/Base/Text.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/WebTransport.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis::inline Logic {
namespace {

// Counts all tries, the first included.
constexpr int HeadAttempts = 10;
// Shorter URLs are taken as no picture at all: 10 characters give the default image, 11 are
// downloaded.
constexpr int ShortestUrl = 11;
// Counts only the repeats, so a download is sent up to four times.
constexpr int ByteRetries = 3;
// How long a later request waits for a picture that another one is loading.
constexpr double SharedLoadSeconds = 1.5;

/// Where an avatar is kept between runs; nowhere without a data folder.
std::optional<std::filesystem::path> CacheFile(const std::string& name) {
    // Without a file the avatar is neither read from disk nor written to it, and lives in memory
    // only.
    if (!DataFolder::IsOpen()) return std::nullopt;
    const auto folder = DataFolder::Path() / "headimage";
    Console::Log("<color=yellow>图片保存路径:::" + folder.string() + "</color>");
    std::filesystem::create_directories(folder);
    return folder / name;
}

Ref<Texture> LoadCached(const std::optional<std::filesystem::path>& file) {
    // Null is no failure here; it tells the caller to try the next source.
    if (!file || !std::filesystem::exists(*file)) return nullptr;
    Console::Log("导入手机内存图片");
    return HttpManager::LoadTexture2DInStorage(*file);
}

} // namespace

HttpManager& HttpManager::Instance() {
    // The handle is tested on each call, so the object is created on first use and again if the
    // handle has become empty.
    auto& instance = RunState<Handle<HttpManager>>();
    if (!instance) instance = SceneObject::Create("HttpManager").AddComponent<HttpManager>();
    return *instance;
}

Task<> HttpManager::LoadHead(std::string url, HeadCallback callback, CancellationToken token) {
    const auto name = MD5Encrypt(url);
    InitTempLisName();
    // A name stays listed after a successful load, so this branch serves both pictures that are
    // still loading and those already in memory.
    if (lisHeadName->Contains(name)) {
        const double deadline = FrameLoop::Time() + SharedLoadSeconds;
        co_await NextFrame(token);
        while (!IshaveTempTextture(name) && FrameLoop::Time() < deadline) co_await NextFrame(token);
    } else {
        // Listed before the fetch begins, so that a second request for the same URL waits instead
        // of loading it again.
        lisHeadName->push_back(name);
        const auto fetch = FetchHead(url, token);
        // However a load ends without a picture, the next one must be free to try again.
        fetch.OnEnd([self = Handle(this), name] {
            if (self && !self->IshaveTempTextture(name)) self->lisHeadName->Remove(name);
        });
        co_await fetch;
    }
    // A cancelled caller must not get its callback, even if the picture has arrived.
    token.ThrowIfCancellationRequested();
    // When the wait ran out or the load brought nothing, the callback is not called at all, so
    // callers should show something of their own until then.
    if (callback && IshaveTempTextture(name)) callback(LoadTempDicTextture(name));
}

// Tries the sources from cheapest to dearest and stores the picture in memory under the hashed
// name, where LoadHead picks it up. If every download try fails, nothing is stored.
Task<> HttpManager::FetchHead(std::string url, CancellationToken token) {
    const auto name = MD5Encrypt(url);
    co_await NextFrame(token);
    const auto file = CacheFile(name);
    if (const auto cached = LoadCached(file)) {
        SaveTempDicTextture(name, cached);
    } else if (Text::Length(url) < ShortestUrl) {
        // The default image goes into memory only, so it never takes the place of an avatar on
        // disk.
        LoadDefaultTexture(name);
    } else if (const auto downloaded = co_await DownloadHead(url, token)) {
        SaveTempDicTextture(name, downloaded);
        // The file is filled by a separate request that is not awaited, so the picture can be
        // shown before it is written.
        if (file) WebTestDownload(url, *file);
    }
}

Task<Ref<Texture>> HttpManager::DownloadHead(std::string url, CancellationToken token) {
    // The tries follow each other without a pause and stop at the first reply without an error.
    // Null after the last one means that there is no picture.
    for (int attempt = 0; attempt < HeadAttempts; ++attempt) {
        const auto response = co_await Web::Send({.Url = url}, token);
        Console::Log("头像下载完毕");
        if (response.Error().empty()) co_return Texture::FromFile(AsBytes(response.Body));
    }
    co_return nullptr;
}

void HttpManager::DownloadBytes(const std::string& url, bool isAddRandomParams,
                                std::function<void(bool, const Bytes&)> callback, ProgressCallback progress) {
    const auto address = isAddRandomParams ? GetRandomParamsUrl(url) : url;
    Console::Log("URL:" + address);
    // Turns the text body into the bytes that the caller expects. The callback is captured by
    // copy, because it is needed after this method has returned.
    const auto asBytes = [callback](bool ok, const std::string& body) {
        if (callback) callback(ok, ToBytes(body));
    };
    Download("DownloadBytes", address, asBytes, std::move(progress), ByteRetries).Forget();
}

void HttpManager::DownloadText(const std::string& url, bool isAddRandomParams,
                               std::function<void(bool, const std::string&)> callback, ProgressCallback progress,
                               int retryCount) {
    const auto address = isAddRandomParams ? GetRandomParamsUrl(url) : url;
    Download("DownloadText", address, std::move(callback), std::move(progress), retryCount).Forget();
}

void HttpManager::WebTestDownload(const std::string& url, const std::filesystem::path& filepath) {
    DownloadBytes(url, true, [filepath](bool ok, const Bytes& bytes) {
        // A failed download leaves the file as it was.
        if (ok) ReplaceFile(filepath, bytes);
    });
}

// Sends at least once, then repeats while there is an error and retries remain: a retryCount of 3
// allows four sends, and 0 allows one. The callback runs once, after the last of them, with an
// empty body on failure.
Task<> HttpManager::Download(std::string operation, std::string url,
                             std::function<void(bool, const std::string&)> callback, ProgressCallback progress,
                             int retryCount) {
    WebResponse response;
    do {
        response = co_await Web::Send({.Url = url, .OnProgress = progress});
        // Reported after every try, failed ones included, so a progress of 1 does not mean
        // success.
        if (progress) progress(1);
    } while (!response.Error().empty() && retryCount-- > 0);
    const bool ok = response.Error().empty();
    if (!ok) Console::Error(operation + " Failed!  URL: " + url + ", Error: " + response.Error());
    if (callback) callback(ok, ok ? response.Body : "");
}

// Varying parameters make repeated requests for one file differ in their address. The sign is
// padded to eight hex digits, so 255 becomes 000000ff.
std::string HttpManager::GetRandomParamsUrl(const std::string& url) {
    return fmt::format("{}?type={}&ver={}&sign={:08x}", Text::Trim(url), Random::Range(0, 100), Random::Range(0, 100),
                       static_cast<uint32_t>(Random::Source().Next()));
}

// The hash contains only hex digits, so it can be a file name, which a URL with its slashes
// cannot.
std::string HttpManager::MD5Encrypt(const std::string& text) {
    return Md5Hex(text);
}

Ref<Texture> HttpManager::LoadTexture2DInStorage(const std::filesystem::path& path) {
    return Texture::FromFile(ReadFile(path));
}

Ref<Texture> HttpManager::LoadDefaultTexture(const std::string& name) {
    // Stored under the avatar's own name, so later requests for that URL find it like a loaded
    // picture.
    const auto texture = BuiltInResources::Load<Texture>("Face/headdefault");
    SaveTempDicTextture(name, texture);
    return texture;
}

void HttpManager::InitTempTextture() {
    // The check matters, since emplace on a filled optional would discard the pictures held so
    // far.
    if (!dicHeadTextureMd5) dicHeadTextureMd5.emplace();
}

void HttpManager::InitTempLisName() {
    if (!lisHeadName) lisHeadName.emplace();
}

Ref<Texture> HttpManager::LoadTempDicTextture(const std::string& name) const {
    // The test comes first because at throws for a name that is not there.
    return IshaveTempTextture(name) ? dicHeadTextureMd5->at(name) : nullptr;
}

} // namespace Tamberlis::inline Logic
