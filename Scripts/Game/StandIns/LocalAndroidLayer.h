#pragma once

#include "Platform/Base/Handle.h"
#include "Platform/Device/AndroidLayer.h"
#include "Scripts/Game/Android/HskCallbackListerner.h"

namespace Tamberlis::inline Logic {

/// Answers each login with a lasting identity of this device for that provider, and shows toasts on the screen.
class LocalAndroidLayer : public AndroidLayer, public Tracked {
public:
    void CallStatic(const std::string& className, const std::string& method,
                    const std::vector<std::string>& arguments) override;
    void CallOnField(const std::string& className, const std::string& field, const std::string& method) override;

private:
    void Answer(const char* type, const HskCallbackListerner::CallbackInfo& info = {});
    std::string Identity(const std::string& purpose);

    /// What all identities derive from; it is kept in the data folder, as the accounts open with nothing else.
    std::string deviceSecret;
};

} // namespace Tamberlis::inline Logic
