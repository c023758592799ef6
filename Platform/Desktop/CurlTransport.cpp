/*
 * Carries each HTTP request as a coroutine on the frame loop. Carry sets up a Transfer, advances
 * it once a frame, reports progress and at the end turns curl's outcome into a WebResponse. The
 * Transfer owns the curl handles, the header list and the growing body, so leaving the coroutine
 * by any path releases them.
 */
#include "Platform/Desktop/CurlTransport.h"

#include <curl/curl.h>

#include <algorithm>

#include "Platform/Base/Text.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis::Desktop {
namespace {

/// One request on its way; destroying it drops the connection.
class Transfer {
public:
    Transfer(const WebRequest& request, const CurlOptions& options) {
        curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Receive);
        curl_easy_setopt(easy, CURLOPT_WRITEDATA, &body);
        if (!options.TrustedCertificates.empty())
            curl_easy_setopt(easy, CURLOPT_CAINFO, options.TrustedCertificates.c_str());
        // A GET follows up to ten redirects. Other methods follow none, so their 3xx reply is
        // returned with its own status.
        if (request.Method == "GET") {
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
        } else {
            Upload(request);
        }
        for (const auto& [name, value] : request.Headers) AddHeader(name + ": " + value);
        // The list is set only once complete, since appending to an empty list changes its head.
        // Curl keeps the pointer and makes no copy.
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
        curl_multi_add_handle(multi, easy);
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The easy handle has to leave the multi handle before either is cleaned up, and the
        // headers go last because the easy handle still points at them.
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_multi_cleanup(multi);
        curl_slist_free_all(headers);
    }

    /// Does what can be done within the time, and tells whether the transfer has ended.
    bool Advance(int waitMilliseconds) {
        // With a wait of 0 the poll returns at once. A failure of the multi handle also counts as
        // the end, or the caller would loop for ever.
        int running = 0;
        curl_multi_poll(multi, nullptr, 0, waitMilliseconds, nullptr);
        return curl_multi_perform(multi, &running) != CURLM_OK || running == 0;
    }

    float Progress() const {
        // Curl gives -1 when the server names no length, and progress then stays 0. With 250 of
        // 1000 bytes received it is 0.25.
        curl_off_t length = 0;
        curl_easy_getinfo(easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
        return length > 0 ? static_cast<float>(body.size()) / static_cast<float>(length) : 0;
    }

    WebResponse Response() {
        int queued = 0;
        // No message is queued when the multi handle itself failed, so a stand-by error code makes
        // that a network error too. Call this once, after Advance has returned true: it takes the
        // message and moves the body out.
        const CURLMsg* ending = curl_multi_info_read(multi, &queued);
        const CURLcode result = ending ? ending->data.result : CURLE_FAILED_INIT;
        // The status of a reply that was cut short must not pass for success.
        if (result != CURLE_OK) return {.NetworkError = curl_easy_strerror(result)};
        long status = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
        return {.Status = static_cast<int>(status), .Body = std::move(body)};
    }

private:
    // Returning fewer bytes than were offered would make curl abort the transfer.
    static size_t Receive(char* data, size_t, size_t count, void* body) {
        static_cast<std::string*>(body)->append(data, count);
        return count;
    }

    void Upload(const WebRequest& request) {
        curl_easy_setopt(easy, CURLOPT_CUSTOMREQUEST, request.Method.c_str());
        // The size must be set before the body, because curl copies that many bytes at the next
        // call. Without it the copy would stop at the first zero byte.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.data());
        // An empty value removes the header with which curl would ask leave to send a larger body,
        // and then wait for the answer.
        AddHeader("Expect:");
        const auto isType = [](const auto& header) { return Text::EqualsIgnoringCase(header.first, "Content-Type"); };
        // Curl would otherwise label the body as a URL-encoded form.
        if (std::ranges::none_of(request.Headers, isType)) AddHeader("Content-Type: application/octet-stream");
    }

    void AddHeader(const std::string& line) { headers = curl_slist_append(headers, line.c_str()); }

    CURL* easy = curl_easy_init();
    /// Connections are pooled by this handle, so one for each transfer means that none is reused.
    CURLM* multi = curl_multi_init();
    curl_slist* headers = nullptr;
    std::string body;
};

// The parameters are taken by value so that they live in the coroutine's frame across its
// suspensions.
Task<WebResponse> Carry(WebRequest request, CurlOptions options, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    Transfer transfer(request, options);
    for (bool ended = false; !ended;) {
        ended = transfer.Advance(options.WaitMilliseconds);
        co_await NextFrame(token);
        if (request.OnProgress) request.OnProgress(transfer.Progress());
    }
    co_return transfer.Response();
}

} // namespace

Task<WebResponse> CurlTransport::Send(WebRequest request, CancellationToken token) {
    return Carry(std::move(request), options, std::move(token));
}

} // namespace Tamberlis::Desktop
