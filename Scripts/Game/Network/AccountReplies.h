#pragma once

#include <cstdint>
#include <string>

#include "Scripts/Game/Network/NetworkResponse.h"

namespace Tamberlis::inline Logic {

struct ClientVer : NetworkResponse {
    /// Whether this version of the app may run.
    bool isOK = false;
    std::string latestV;
    std::string url;

    List<JsonMember> JsonMembers() { return {{"isOK", isOK}, {"latestV", latestV}, {"url", url}}; }
};

/// The user's previous time online and the present, in Unix seconds.
struct OnlineTimeResponse : NetworkResponse {
    int64_t LastTime = 0;
    int64_t Time = 0;

    List<JsonMember> JsonMembers() { return {{"last_online_time", LastTime}, {"now", Time}}; }
};

struct LoginResponse : NetworkResponse {
    std::string Token;

    List<JsonMember> JsonMembers() { return {{"token", Token}}; }
};

struct QQSDK {
    std::string Name;
    std::string Icon;

    List<JsonMember> JsonMembers() { return {{"nickname", Name}, {"figureurl_2", Icon}}; }
};

struct WXSDK {
    std::string Name;
    std::string Icon;

    List<JsonMember> JsonMembers() { return {{"nickname", Name}, {"headimgurl", Icon}}; }
};

struct QuilSDK {
    std::string Name;
    std::string Icon;
    int openid = 0;

    List<JsonMember> JsonMembers() { return {{"uname", Name}, {"headimgurl", Icon}, {"openid", openid}}; }
};

/// The account's profile at the provider that `SDK` names: "QQ", "WX", "Quil", or none for a guest.
struct MyBasicResponse : NetworkResponse {
    std::optional<QQSDK> QQ_Info;
    std::optional<WXSDK> WX_Info;
    std::optional<QuilSDK> Quil_Info;
    std::string SDK;
    /// The account's creation, in Unix seconds.
    int ctime = 0;

    List<JsonMember> JsonMembers() {
        return {{"QQ", QQ_Info}, {"WX", WX_Info}, {"Quil", Quil_Info}, {"SDK", SDK}, {"ctime", ctime}};
    }
};

/// The same reply without the profiles.
struct PullMyBasicResponse : NetworkResponse {
    std::string SDK;
    int64_t CTime = 0;

    List<JsonMember> JsonMembers() { return {{"SDK", SDK}, {"ctime", CTime}}; }
};

struct AssetPassword : NetworkResponse {
    /// 1 when the password was accepted or stored.
    int OK = 0;
    bool Has = false;

    List<JsonMember> JsonMembers() { return {{"OK", OK}, {"Has", Has}}; }
};

} // namespace Tamberlis::inline Logic
