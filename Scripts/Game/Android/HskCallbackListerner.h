#pragma once

#include <string>
#include <vector>

#include "Platform/Json/JsonBinding.h"
#include "Platform/Scene/Component.h"

namespace Tamberlis::inline Logic {

/// The bridge to the app's Android layer: the calls into it, and the component that hears its answers.
class HskCallbackListerner : public Component {
public:
    static constexpr int StatusCode_Success = 10010;
    static constexpr auto CALLBACKTYPE_INIT = "init";
    static constexpr auto CALLBACKTYPE_QQLOGIN = "QQlogin";
    static constexpr auto CALLBACKTYPE_WXLOGIN = "WXlogin";
    static constexpr auto CALLBACKTYPE_QuilletLOGIN = "Quilletlogin";
    static constexpr auto CALLBACKTYPE_WeiBo = "WeiBo";
    static constexpr auto CALLBACKTYPE_LOGOUT = "logout";
    static constexpr auto CALLBACKTYPE_QUIT = "quit";
    static constexpr auto CALLBACKTYPE_GETUSERINFO = "getUserInfo";
    static constexpr auto CALLBACKTYPE_ISREALNAMEAUTH = "isRealNameAuth";
    static constexpr auto CALLBACKTYPE_ACCOUNTINVALID = "AccountInvalid";

    /// Quillet is the publishing channel's class; the others are the main activity.
    enum class APIType { Default, QQ, WX, Quillet };

    /// An answer; `data` is itself the JSON text of a CallbackInfo.
    struct Response {
        int code = 0;
        std::string type;
        std::string data;

        List<JsonMember> JsonMembers() { return {{"code", code}, {"type", type}, {"data", data}}; }
    };

    /// `token`, `wxcode` and `access_token` are credentials: never log or show them.
    struct CallbackInfo {
        std::string msg, token, openid, wxcode, username, access_token, uid, lastLoginTime, avatar, s_avatar;

        List<JsonMember> JsonMembers();
    };

    /// Only the channel is passed the arguments.
    static void callSdkApi(APIType apiType, const std::string& apiName, const std::vector<std::string>& args = {});

    static void QQLogin() { callSdkApi(APIType::QQ, "LoginQQ"); }
    static void WXLogin() { callSdkApi(APIType::WX, "LoginWX"); }
    static void WeiBo() { callSdkApi(APIType::Default, "OpenWeiboPage"); }
    static void QuilLogin() { callSdkApi(APIType::Quillet, "login"); }
    static void logout() { callSdkApi(APIType::Quillet, "logout"); }
    static void startHeartbeat() { callSdkApi(APIType::Quillet, "start"); }
    static void stopHeartbeat() { callSdkApi(APIType::Quillet, "stop"); }
    static void isRealNameAuth() { callSdkApi(APIType::Quillet, "isRealNameAuth"); }
    static void getUserInfo() { callSdkApi(APIType::Quillet, "getUserInfo"); }
    static void notifyZone(const std::string& server_id, const std::string& server_name, const std::string& role_id,
                           const std::string& role_name) {
        callSdkApi(APIType::Quillet, "notifyZone", {server_id, server_name, role_id, role_name});
    }
    static void createRole(const std::string& role_name, const std::string& role_id) {
        callSdkApi(APIType::Quillet, "createRole", {role_name, role_id});
    }
    static void showToast(const std::string& content) { callSdkApi(APIType::Quillet, "showToast", {content}); }

    /// Turns a login's answer into its request to the game server, and an SDK's error into a toast.
    void OnAndroidCallback(const std::string& jsonstr);

protected:
    void OnAwake() override;
    virtual void OnInitCallback(int code, const std::string& data);

private:
    static void OnLoginCallback(int code, const CallbackInfo& info);
    static void OnQQLoginCallback(int code, const CallbackInfo& info);
    static void OnWXLoginCallback(int code, const CallbackInfo& info);
    static void OnWBCallback(int code);
    static void OnLogoutCallback(int code, const std::string& data);
    static void OnGetUserInfoCallback(int code, const CallbackInfo& info);
    static void OnIsRealNameAuthCallback(int code, const CallbackInfo& info);
    static void OnQuitCallback(const std::string& data);
};

} // namespace Tamberlis::inline Logic
