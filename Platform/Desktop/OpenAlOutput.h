#pragma once

#include "Platform/Device/AudioOutput.h"

namespace Tamberlis::Desktop {

struct OpenAlOutput {
    /// The default sound device, or none when the machine has no usable one.
    static Ref<AudioOutput> Open();
};

} // namespace Tamberlis::Desktop
