#pragma once

#include <string>

#include "Platform/Base/List.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis {

/// How all text is set. The app installs its own before the first label is made.
struct TextSettings {
    /// A character is taken from the first of these that has it.
    List<std::string> FontFamilies{"LXGW WenKai", "Noto Color Emoji"};

    static TextSettings& Current() { return RunState<TextSettings>(); }
};

} // namespace Tamberlis
