#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Task.h"

namespace Tamberlis::inline Logic {

/// The one object of the first scene: it prepares the resource system and switches to the scene "Game".
class Init : public Component {
public:
    /// Starts the app. The settings, the device's services and the lists of components and screens must be in place.
    static void Launch();
    /// Configures the serializer, before any scene.
    static void RegisterResolvers();

protected:
    void OnStart() override;
};

/// Makes the components of this layer known to the layouts.
void RegisterGameComponents();

} // namespace Tamberlis::inline Logic
