/*
 * Sends HTTP requests and turns each reply into a value or a logged error. Get, Post and Put only
 * build a WebRequest; all of them end in Request, which merges the headers, awaits the transport
 * and hands the reply to GetResponse. The HTTPS setting is just stored here: requests use their
 * URL as given.
 */
#include "Scripts/Core/Utils/HttpUtils.h"

#include <fmt/format.h>

#include <cctype>

#include "Platform/Base/Format.h"
#include "Platform/Base/RunState.h"
#include "Platform/Base/Text.h"
#include "Scripts/Core/Utils/LogUtils.h"

namespace Tamberlis::inline Utils {
namespace {

struct HttpState {
    bool UseHttps = true;
};

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    // Works byte by byte, so a UTF-8 character beyond ASCII becomes several escapes. The unsigned
    // type keeps such bytes from turning negative in isalnum and the format. "a b&c" gives
    // "a%20b%26c".
    for (const unsigned char letter : text) {
        const bool plain =
            letter < 0x80 && (std::isalnum(letter) || std::string_view("-._~").find(char(letter)) != std::string::npos);
        encoded += plain ? std::string(1, char(letter)) : fmt::format("%{:02X}", letter);
    }
    return encoded;
}

} // namespace

bool HttpUtils::UseHttps() {
    return RunState<HttpState>().UseHttps;
}

void HttpUtils::SetUseHttps(bool use) {
    RunState<HttpState>().UseHttps = use;
}

Task<HttpResponse> HttpUtils::Get(std::string url, WebFields headers, CancellationToken token) {
    return Request({"GET", std::move(url)}, std::move(headers), std::move(token));
}

Task<HttpResponse> HttpUtils::Post(std::string url, ByteView bytes, WebFields headers, CancellationToken token) {
    return Post(std::move(url), AsText(bytes), std::move(headers), std::move(token));
}

Task<HttpResponse> HttpUtils::Post(std::string url, std::string content, WebFields headers, CancellationToken token) {
    return Request({"POST", std::move(url), std::move(content)}, std::move(headers), std::move(token));
}

Task<HttpResponse> HttpUtils::Post(std::string url, const WebFields& form, WebFields headers, CancellationToken token) {
    std::vector<std::string> fields;
    // Names and values are encoded before joining, so an "=" or "&" inside them cannot split a
    // field. The form is read in full before Request is called and need not outlive this call.
    for (const auto& [name, value] : form) fields.push_back(PercentEncode(name) + "=" + PercentEncode(value));
    return Request(
        {"POST", std::move(url), Text::Join(fields, "&"), {{"Content-Type", "application/x-www-form-urlencoded"}}},
        std::move(headers), std::move(token));
}

Task<HttpResponse> HttpUtils::Put(std::string url, ByteView bytes, WebFields headers, CancellationToken token) {
    return Put(std::move(url), AsText(bytes), std::move(headers), std::move(token));
}

Task<HttpResponse> HttpUtils::Put(std::string url, std::string content, WebFields headers, CancellationToken token) {
    return Request({"PUT", std::move(url), std::move(content)}, std::move(headers), std::move(token));
}

// A coroutine that takes its arguments by value, so they stay alive while the send is suspended.
Task<HttpResponse> HttpUtils::Request(WebRequest request, WebFields headers, CancellationToken token) {
    for (const auto& header : headers) {
        // A further header replaces one of the same name in any case, so a caller can override the
        // form's Content-Type. Of duplicates within headers, the last one wins.
        std::erase_if(request.Headers,
                      [&](const auto& set) { return Text::EqualsIgnoringCase(set.first, header.first); });
        request.Headers.push_back(header);
    }
    WebResponse response = co_await Web::Send(request, token);
    // A cancellation that came during the send throws here, so the reply is neither logged nor
    // returned.
    token.ThrowIfCancellationRequested();
    co_return GetResponse(request.Url, std::move(response));
}

HttpResponse HttpUtils::GetResponse(const std::string& url, WebResponse response) {
    const std::string error = response.Error();
    // The error text decides, not the status. Success() is stricter: a 204 without error text has
    // a Value, yet Success() is false.
    if (error.empty()) return {.HttpCode = response.Status, .Value = std::move(response.Body)};
    LogUtils::Error(Format("request {0} failed: {1} {2}", url, response.Status, error));
    return {.HttpCode = response.Status, .Error = error};
}

} // namespace Tamberlis::inline Utils
