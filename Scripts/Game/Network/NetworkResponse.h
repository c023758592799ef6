#pragma once

#include <string>

#include "Platform/Json/JsonBinding.h"

namespace Tamberlis::inline Logic {

/// What every reply tells. No reply's JSON can set these two.
struct NetworkResponse {
    static constexpr int NoAnswer = -1;

    /// The transport's error, or the whole text of a refusal.
    std::string Error;
    /// 0 for success, NoAnswer, or the server's error code.
    int ErrorCode = 0;
};

/// A reply that carries nothing.
struct OKResponse : NetworkResponse {
    List<JsonMember> JsonMembers() { return {}; }
};

/// A reply that is a JSON array.
template <class T>
struct NetworkArrayResponse : NetworkResponse {
    Ref<List<T>> Arr = New<List<T>>();
};

/// A reply that is a JSON object used as a map.
template <class Key, class Value>
struct NetworkDictionaryResponse : NetworkResponse {
    Ref<OrderedMap<Key, Value>> Dic = New<OrderedMap<Key, Value>>();
};

/// How a request for a change ended; true when the server accepted it.
struct ChangeResult {
    enum Kind {
        Accepted,
        /// The server changed nothing.
        Refused,
        /// The change may have been made, wholly or in part.
        Uncertain
    };

    Kind Value;

    explicit operator bool() const { return Value == Accepted; }
};

} // namespace Tamberlis::inline Logic
