#pragma once

#include "Platform/Scene/Component.h"

namespace Tamberlis::inline Logic {

/// The object that lives for the whole run: it starts the game and passes on the app's lifecycle.
class Game : public Component {
protected:
    void OnAwake() override;

private:
    void OnPause(bool paused);
    void OnFocus(bool focused);
    void OnQuit();
};

} // namespace Tamberlis::inline Logic
