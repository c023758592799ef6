#include "Scripts/Game/StandIns/LocalAndroidLayer.h"

#include <fmt/format.h>

#include "Platform/Base/Md5.h"
#include "Platform/Base/Random.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/KeyStore.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Game/StandIns/Toast.h"

namespace Tamberlis::inline Logic {
namespace {

using Bridge = HskCallbackListerner;

// A seeded run keeps to its own chance, so that tests and the driver meet the same logins again. Any other run draws
// the secret from the system: a server elsewhere knows the device by nothing else, and chance for play is guessable.
std::string NewSecret() {
    RandomSource& chance = Random::Source();
    if (!chance.IsRepeatable()) return KeyStore::NewSecret(16);
    return fmt::format("{:016x}{:016x}", chance.Next(), chance.Next());
}

std::string LoadSecret() {
    if (!DataFolder::IsOpen()) return NewSecret();
    const auto file = DataFolder::Path() / "device.id";
    if (!std::filesystem::exists(file)) ReplaceFile(file, AsBytes(NewSecret()));
    return AsText(ReadFile(file));
}

} // namespace

void LocalAndroidLayer::CallStatic(const std::string&, const std::string& method,
                                   const std::vector<std::string>& arguments) {
    if (method == "login")
        Answer(Bridge::CALLBACKTYPE_QuilletLOGIN, {.access_token = Identity("Quil token"), .uid = Identity("Quil")});
    if (method == "logout") Answer(Bridge::CALLBACKTYPE_LOGOUT);
    if (method == "getUserInfo") Answer(Bridge::CALLBACKTYPE_GETUSERINFO);
    if (method == "isRealNameAuth") Answer(Bridge::CALLBACKTYPE_ISREALNAMEAUTH);
    if (method == "showToast") ShowToast(arguments.at(0)).Forget();
}

void LocalAndroidLayer::CallOnField(const std::string&, const std::string&, const std::string& method) {
    if (method == "LoginQQ")
        Answer(Bridge::CALLBACKTYPE_QQLOGIN, {.token = Identity("QQ token"), .openid = Identity("QQ")});
    if (method == "LoginWX") Answer(Bridge::CALLBACKTYPE_WXLOGIN, {.wxcode = Identity("WX")});
    if (method == "OpenWeiboPage") Answer(Bridge::CALLBACKTYPE_WeiBo);
}

void LocalAndroidLayer::Answer(const char* type, const Bridge::CallbackInfo& info) {
    const auto message = ToJson(Bridge::Response{Bridge::StatusCode_Success, type, ToJson(info)});
    InvokeAfter(*this, 0, [this, message] { Deliver(message); });
}

std::string LocalAndroidLayer::Identity(const std::string& purpose) {
    if (deviceSecret.empty()) deviceSecret = LoadSecret();
    return Md5Hex(deviceSecret + purpose);
}

} // namespace Tamberlis::inline Logic
