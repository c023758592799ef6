#pragma once

#include "Platform/Scene/Component.h"

namespace Tamberlis {

/// The bubble beside the cat. It stands on the cat's left, and moves to its right, mirrored, while the left one would
/// be cut off at the screen's left edge (the cat walks as far as that in a wide room).
class CatBubble : public Component {
protected:
    void OnEnable() override;
    void OnDisable() override { SetUpdating(false); }
    void OnUpdate() override { Settle(); }

private:
    void Settle();
    void PutOnSide(float side);
};

} // namespace Tamberlis
