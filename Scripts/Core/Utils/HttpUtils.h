#pragma once

#include <optional>
#include <string>

#include "Platform/Base/Bytes.h"
#include "Platform/Device/WebTransport.h"

namespace Tamberlis::inline Utils {

struct HttpResponse {
    /// 0 when no reply arrived.
    int HttpCode = 0;
    /// The body, unless the request failed.
    std::optional<std::string> Value;
    /// What went wrong, if it did.
    std::optional<std::string> Error;

    bool Success() const { return HttpCode == 200; }
};

/// The app's HTTP requests. None is retried or timed out; one that fails is logged and reported in its response.
class HttpUtils {
public:
    /// Whether the game server is addressed through HTTPS; true at first.
    static bool UseHttps();
    static void SetUseHttps(bool use);

    static Task<HttpResponse> Get(std::string url, WebFields headers = {}, CancellationToken token = {});

    static Task<HttpResponse> Post(std::string url, ByteView bytes, WebFields headers = {},
                                   CancellationToken token = {});
    static Task<HttpResponse> Post(std::string url, std::string content, WebFields headers = {},
                                   CancellationToken token = {});
    static Task<HttpResponse> Post(std::string url, const WebFields& form, WebFields headers = {},
                                   CancellationToken token = {});

    static Task<HttpResponse> Put(std::string url, ByteView bytes, WebFields headers = {},
                                  CancellationToken token = {});
    static Task<HttpResponse> Put(std::string url, std::string content, WebFields headers = {},
                                  CancellationToken token = {});

    /// Sends a prepared request with further headers.
    static Task<HttpResponse> Request(WebRequest request, WebFields headers = {}, CancellationToken token = {});

    static HttpResponse GetResponse(const std::string& url, WebResponse response);
};

} // namespace Tamberlis::inline Utils
