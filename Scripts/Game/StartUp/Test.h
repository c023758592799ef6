#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/Config/ConfigManager.h"

namespace Tamberlis::inline Logic {

/// A debugging aid: placed in a scene, it loads the tables and nothing else.
class Test : public Component {
protected:
    void OnStart() override { ConfigManager::Load().Forget(); }
};

} // namespace Tamberlis::inline Logic
