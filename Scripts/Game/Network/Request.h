#pragma once

#include <string>
#include <type_traits>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Hub/ListSync.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis::inline Logic {

/// The steps that the requests of NetworkManager share.
namespace Request {

using Pairs = List<RequestPair>;

/// Posts the pairs as they are.
Task<HttpResponse> PostAnonymous(std::string name, Pairs pairs);
/// Posts the login token and then the pairs.
Task<HttpResponse> Post(std::string name, Pairs pairs = {});

/// Logs the reply and notes its failure in the response. Gives the body of one that did not fail.
std::optional<std::string> Open(const HttpResponse& result, NetworkResponse& response, bool isSecret);
/// The array or object that the body is.
Json ParseCollection(const std::string& body);

template <class T>
Ref<T> Build(const HttpResponse& result) {
    auto response = New<T>();
    const auto body = Open(result, *response, std::is_same_v<T, LoginResponse>);
    if (!body) return response;
    const auto& settings = DataSetManager::JsonSerializerSettings();
    if constexpr (Detail::IsInstanceOf<T, NetworkArrayResponse>) {
        ReadJson(ParseCollection(*body), response->Arr, settings);
    } else if constexpr (Detail::IsInstanceOf<T, NetworkDictionaryResponse>) {
        ReadJson(ParseCollection(*body), response->Dic, settings);
    } else if (*body != "OK") {
        ReadJson(ParseJson(*body), *response, settings);
    }
    return response;
}

/// The reply when the request succeeded, and otherwise null.
template <class T>
Ref<T> Accepted(const HttpResponse& result) {
    auto response = Build<T>(result);
    return NetworkManager::CheckResponse(*response) ? response : nullptr;
}

/// A whole request with the token: the reply when it succeeded, and otherwise null.
template <class T = OKResponse>
Task<Ref<T>> Ask(std::string name, Pairs pairs = {}) {
    co_return Accepted<T>(co_await Post(std::move(name), std::move(pairs)));
}

/// The same for a reply that is an array, giving its elements.
template <class T>
Task<Ref<List<T>>> AskList(std::string name, Pairs pairs = {}) {
    const auto reply = co_await Ask<NetworkArrayResponse<T>>(std::move(name), std::move(pairs));
    co_return reply ? reply->Arr : nullptr;
}

/// The same for a list that is changed by position. It asks again when a change ended in the meantime, as the reply
/// may be older than that change. The caller stores the reply at once.
template <class T>
Task<Ref<T>> Pull(Ref<ListSync> sync, std::string name, Pairs pairs = {}) {
    while (true) {
        const int revision = sync->Revision();
        const auto reply = co_await Ask<T>(name, pairs);
        if (reply && revision != sync->Revision()) continue;
        if (reply) sync->MarkPulled();
        co_return reply;
    }
}

/// A request that answers "OK". When it is accepted, the pull is started if there is one.
Task<ChangeResult> Change(std::string name, Pairs pairs, Task<> (*pull)() = nullptr);
/// The same, for callers that only care whether it was accepted.
Task<bool> Command(std::string name, Pairs pairs, Task<> (*pull)() = nullptr);

/// Reads a successful reply a second time, as a data set.
template <class T>
Ref<T> Reread(const HttpResponse& result) {
    return FromJson<Ref<T>>(result.Value.value_or(""), DataSetManager::JsonSerializerSettings());
}

} // namespace Request

template <class T>
Ref<T> NetworkManager::BuildResponse(const HttpResponse& result) {
    return Request::Build<T>(result);
}

template <class T>
Ref<NetworkArrayResponse<T>> NetworkManager::BuildArrayResponse(const HttpResponse& result) {
    return Request::Build<NetworkArrayResponse<T>>(result);
}

template <class Key, class Value>
Ref<NetworkDictionaryResponse<Key, Value>> NetworkManager::BuildDictionaryResponse(const HttpResponse& result) {
    return Request::Build<NetworkDictionaryResponse<Key, Value>>(result);
}

} // namespace Tamberlis::inline Logic
