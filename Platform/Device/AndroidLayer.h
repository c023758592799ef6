#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Platform/Base/Ref.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {

/// The app's Android code, which holds the account SDKs. It answers later, on the main thread, with one JSON text.
class AndroidLayer {
public:
    using Receiver = std::function<void(const std::string& message)>;

    /// The layer of this run; the app sets it before it starts.
    static Ref<AndroidLayer>& Current() { return RunState<Ref<AndroidLayer>>(); }

    virtual ~AndroidLayer() = default;

    /// Calls a static method of a class.
    virtual void CallStatic(const std::string& className, const std::string& method,
                            const std::vector<std::string>& arguments) = 0;
    /// Calls a method without arguments on the object that a static field of a class holds.
    virtual void CallOnField(const std::string& className, const std::string& field, const std::string& method) = 0;

    void SetReceiver(Receiver value) { receiver = std::move(value); }

protected:
    void Deliver(const std::string& message) const {
        if (receiver) receiver(message);
    }

private:
    Receiver receiver;
};

} // namespace Tamberlis
