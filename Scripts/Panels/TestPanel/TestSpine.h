#pragma once

#include "Scripts/Actors/SpineFunction.h"

namespace Tamberlis::Panels {

/// The test screen's doll, which puts its skin together from parts when it starts.
class TestSpine : public SpineFunction {
private:
    void OnStart() override;
};

} // namespace Tamberlis::Panels
