/*
 * Passes calls to the Android layer by class and method name, and routes its JSON answers to
 * handlers. OnAwake registers the receiver; OnAndroidCallback then unpacks each message and picks
 * the handler by its type. QQ, WX and Quillet logins are forwarded to NetworkManager, and handlers
 * that check the code do it through CheckCode, which reports a failure by a call back into the
 * Android layer.
 */
#include "Scripts/Game/Android/HskCallbackListerner.h"

#include <fmt/format.h>

#include "Platform/Base/Console.h"
#include "Platform/Device/AndroidLayer.h"
#include "Platform/Device/Application.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/Settings.h"

namespace Tamberlis::inline Logic {
namespace {

/// Whether the code is success; any other is shown as a toast.
bool CheckCode(std::string_view source, int code, const std::string& message) {
    // Success is this one code, so 0 is a failure as well. With source "OnInitCallbackError", code
    // 5 and message "x" the toast reads "OnInitCallbackError  code: 5 message: +x".
    if (code == HskCallbackListerner::StatusCode_Success) return true;
    HskCallbackListerner::showToast(fmt::format("{}  code: {} message: +{}", source, code, message));
    return false;
}

} // namespace

// Ties each JSON key to its field. The keys are the contract with the Android side, so a renamed
// key has to change in both places.
List<JsonMember> HskCallbackListerner::CallbackInfo::JsonMembers() {
    return {{"msg", msg},           {"token", token},
            {"openid", openid},     {"wxcode", wxcode},
            {"username", username}, {"access_token", access_token},
            {"uid", uid},           {"lastLoginTime", lastLoginTime},
            {"avatar", avatar},     {"s_avatar", s_avatar}};
}

void HskCallbackListerner::callSdkApi(APIType apiType, const std::string& apiName,
                                      const std::vector<std::string>& args) {
    const auto& package = Settings::Current().ApplicationId;
    if (apiType == APIType::Quillet) {
        // The class name is built from the application id: "com.example.app" gives
        // "com.example.app.quillet.QuilletCenter". The id in the settings therefore has to match
        // the package of the Java classes.
        AndroidLayer::Current()->CallStatic(package + ".quillet.QuilletCenter", apiName, args);
    } else {
        // Default, QQ and WX are all called on the same activity object; only the method name
        // tells them apart.
        AndroidLayer::Current()->CallOnField(package + ".MainActivity", "currentActivity", apiName);
    }
}

void HskCallbackListerner::OnAwake() {
    // The receiver may still be set after this component is destroyed, so it captures a Handle and
    // tests it for each message instead of keeping `this`.
    AndroidLayer::Current()->SetReceiver([self = Handle(this)](const std::string& message) {
        if (self) self->OnAndroidCallback(message);
    });
}

void HskCallbackListerner::OnAndroidCallback(const std::string& jsonstr) {
    const auto [code, type, data] = FromJson<Response>(jsonstr);
    // Logs only type and code, because `data` can carry login credentials.
    Console::Log(fmt::format("OnAndroidCallback Jsonstr=type: {}, code: {}", type, code));
    // `data` is parsed a second time as JSON of its own: "{\"wxcode\":\"abc\"}" with type
    // "WXlogin" reaches OnWXLoginCallback with wxcode "abc". Empty text is not valid JSON, so it
    // becomes a CallbackInfo with empty fields.
    const auto info = data.empty() ? CallbackInfo() : FromJson<CallbackInfo>(data);
    // Types are compared exactly, including case. An answer of an unknown type passes all the
    // tests and leaves only the log line above.
    if (type == CALLBACKTYPE_ACCOUNTINVALID) return Console::Log("注销账户！");
    if (type == CALLBACKTYPE_LOGOUT) return OnLogoutCallback(code, info.msg);
    if (type == CALLBACKTYPE_INIT) return OnInitCallback(code, info.msg);
    if (type == CALLBACKTYPE_QQLOGIN) return OnQQLoginCallback(code, info);
    if (type == CALLBACKTYPE_WXLOGIN) return OnWXLoginCallback(code, info);
    if (type == CALLBACKTYPE_QuilletLOGIN) return OnLoginCallback(code, info);
    if (type == CALLBACKTYPE_GETUSERINFO) return OnGetUserInfoCallback(code, info);
    if (type == CALLBACKTYPE_ISREALNAMEAUTH) return OnIsRealNameAuthCallback(code, info);
    if (type == CALLBACKTYPE_QUIT) return OnQuitCallback(info.msg);
    if (type == CALLBACKTYPE_WeiBo) return OnWBCallback(code);
}

void HskCallbackListerner::OnInitCallback(int code, const std::string& data) {
    Console::Log("OnInitCallback" + data);
    CheckCode("OnInitCallbackError", code, data);
}

void HskCallbackListerner::OnLoginCallback(int code, const CallbackInfo& info) {
    Console::Log("OnLoginCallback");
    if (!CheckCode("OnLoginCallbackError", code, info.msg)) return;
    // Reached only on success. The user info requested next comes back later as a separate
    // "getUserInfo" message.
    NetworkManager::LoginQuil(info.access_token, info.uid);
    getUserInfo();
}

void HskCallbackListerner::OnQQLoginCallback(int, const CallbackInfo& info) {
    Console::Log("OnQQLoginCallback");
    // The code is ignored: the presence of both values decides. An answer that lacks either one is
    // dropped without a toast.
    if (!info.token.empty() && !info.openid.empty()) NetworkManager::LoginQQ(info.token, info.openid);
}

void HskCallbackListerner::OnWXLoginCallback(int, const CallbackInfo& info) {
    Console::Log("OnWXLoginCallback");
    // As with QQ, the code is ignored and an empty wxcode ends the login silently.
    if (!info.wxcode.empty()) NetworkManager::LoginWX(info.wxcode);
}

void HskCallbackListerner::OnWBCallback(int) {
    Console::Log("OnWBCallback");
    // Opens the page whatever the code was.
    Application::OpenUrl(Settings::Current().SocialPageUrl);
}

void HskCallbackListerner::OnLogoutCallback(int code, const std::string& data) {
    Console::Log("OnLogoutCallback" + data);
    CheckCode("OnLogoutCallbackError", code, data);
}

void HskCallbackListerner::OnGetUserInfoCallback(int code, const CallbackInfo& info) {
    Console::Log("OnGetUserInfoCallback");
    // Only a failure has an effect here; the user's fields are not stored.
    CheckCode("OnGetUserInfoCallbackError", code, info.msg);
}

void HskCallbackListerner::OnIsRealNameAuthCallback(int code, const CallbackInfo& info) {
    Console::Log("OnIsRealNameAuthCallback");
    CheckCode("OnIsRealNameAuthCallback", code, info.msg);
}

// The dispatcher does not pass the code on, so an answer of this type quits the application
// whatever its code.
void HskCallbackListerner::OnQuitCallback(const std::string& data) {
    Console::Log("OnQuitCallback" + data);
    Application::Quit();
    showToast("OnQuitCallback - message: +" + data);
}

} // namespace Tamberlis::inline Logic
