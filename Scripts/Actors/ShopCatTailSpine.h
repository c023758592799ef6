#pragma once

#include <string>

#include "Scripts/Actors/SpineFunction.h"
#include "Scripts/Core/Tasks/CancelableTask.h"

namespace Tamberlis {

/// The tail that hangs into the shops. It flicks when the list is dragged, and from then on swishes at random.
class ShopCatTailSpine : public SpineFunction {
public:
    /// These do nothing while a flick is running.
    Task<> SetLeft() { return Flick("left"); }
    Task<> SetRight() { return Flick("right"); }
    Task<> IdleTask(CancellationToken token);

private:
    void OnEnable() override;
    void OnDisable() override { idleTask.Cancel(); }
    Task<> Flick(std::string side);

    CancelableTask<> idleTask{{this, &ShopCatTailSpine::IdleTask}};
    bool isFlicking = false;
    bool hasFlicked = false;
};

} // namespace Tamberlis
