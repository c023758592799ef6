/*
 * Builds the address and body of a request, posts it and sorts the answer into success, refusal or
 * no answer. Post adds the token and goes through PostAnonymous, where the epoch check sits;
 * Change and Command build on Post and reduce the answer to an outcome. Token and epoch live in
 * one shared Connection, so a logout reaches requests already sent.
 */
#include "Scripts/Game/Network/Request.h"

#include <fmt/format.h>

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Platform/Base/RunState.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Game/Settings.h"

namespace Tamberlis::inline Logic {
namespace {

constexpr std::string_view RefusalPrefix = "error:";

struct Connection {
    std::string Token;
    int Epoch = 0;
};

std::string ServerUrl(std::string_view scheme, int port) {
    const auto& host = Settings::Current().ServerHost;
    return fmt::format("{}://{}:{}/api/v1/", scheme, host.empty() ? "localhost" : host, port);
}

} // namespace

const JsonSettings& RequestPair::Rules() {
    return DataSetManager::JsonSerializerSettings();
}

std::string& NetworkManager::TOKEN() {
    return RunState<Connection>().Token;
}

std::string NetworkManager::HTTPS_SERVER_URL() {
    return ServerUrl("https", 39119);
}

std::string NetworkManager::HTTP_SERVER_URL() {
    return ServerUrl("http", 39118);
}

std::string NetworkManager::BuildUrl(const std::string& subPath) {
    const auto& base = Settings::Current().BaseUrl;
    // A configured base wins over host and port, and gets a slash only if it lacks one.
    if (!base.empty()) return base + (base.ends_with('/') ? "" : "/") + subPath;
    return (HttpUtils::UseHttps() ? HTTPS_SERVER_URL() : HTTP_SERVER_URL()) + subPath;
}

std::string NetworkManager::BuildRequestContent(const List<RequestPair>& parameters) {
    JsonWriter writer;
    writer.BeginObject();
    for (const auto& pair : parameters) {
        writer.Key(pair.Key);
        // The value became JSON when the pair was made, so it is written as it is; quoting it here
        // would turn the number 5 into text.
        writer.Token(pair.Value);
    }
    writer.EndObject();
    return writer.Text();
}

bool NetworkManager::CheckResponse(const NetworkResponse& response) {
    if (response.ErrorCode == 0) return true;
    if (response.ErrorCode != NetworkResponse::NoAnswer) Prompts::ShowTip(response.ErrorCode);
    return false;
}

void NetworkManager::DropPendingReplies() {
    // Nothing is aborted: a request that began at epoch 0 finds 1 when its answer arrives, and
    // PostAnonymous then throws OperationCanceled.
    ++RunState<Connection>().Epoch;
}

Task<HttpResponse> Request::PostAnonymous(std::string name, Pairs pairs) {
    const int epoch = RunState<Connection>().Epoch;
    auto result = co_await HttpUtils::Post(NetworkManager::BuildUrl(name), NetworkManager::BuildRequestContent(pairs));
    if (epoch != RunState<Connection>().Epoch) throw OperationCanceled();
    co_return result;
}

Task<HttpResponse> Request::Post(std::string name, Pairs pairs) {
    // The token is read when Post is called, not when the answer comes; PullProfileOf relies on
    // this when it lends its token for one call.
    pairs.Insert(0, {"token", NetworkManager::TOKEN()});
    return PostAnonymous(std::move(name), std::move(pairs));
}

std::optional<std::string> Request::Open(const HttpResponse& result, NetworkResponse& response, bool isSecret) {
    auto body = result.Value.value_or("");
    Console::Log(fmt::format("result: {}, {}", ToText(result.Success()), isSecret ? "" : body));
    if (!result.Success()) {
        response = {result.Error.value_or(""), NetworkResponse::NoAnswer};
    } else if (body.starts_with(RefusalPrefix)) {
        // A refusal with the code 0 must not pass for a success.
        const int code = Parse<int>(body.substr(RefusalPrefix.size()));
        // `error:12` gives the code 12, while `error:0` gives NoAnswer, for which CheckResponse
        // shows no tip.
        response = {body, code == 0 ? NetworkResponse::NoAnswer : code};
    } else {
        return body;
    }
    return std::nullopt;
}

Json Request::ParseCollection(const std::string& body) {
    auto json = ParseJson(body);
    if (!json.is_structured()) ThrowUnexpectedJson(json, "an array or an object");
    return json;
}

Task<ChangeResult> Request::Change(std::string name, Pairs pairs, Task<> (*pull)()) {
    const auto result = co_await Post(std::move(name), std::move(pairs));
    // An answer that arrived but was not accepted is a refusal. After a failed transport only the
    // answer may be lost, so the change may still have been made.
    if (!Accepted<OKResponse>(result)) co_return {result.Success() ? ChangeResult::Refused : ChangeResult::Uncertain};
    if (pull) pull().Forget();
    co_return {ChangeResult::Accepted};
}

Task<bool> Request::Command(std::string name, Pairs pairs, Task<> (*pull)()) {
    co_return static_cast<bool>(co_await Change(std::move(name), std::move(pairs), pull));
}

} // namespace Tamberlis::inline Logic
