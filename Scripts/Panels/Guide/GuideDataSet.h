#pragma once

#include "Platform/Scene/Transform.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

/// The click area: the ring and the hand that show where to tap.
struct GuideDataSet : UIDataSet {
    Member<bool> ActiveClickArea{this, "ActiveClickArea"};
    Member<Vector3> PosClickArea{this, "PosClickArea"};
    Reference<Transform> TransformClickArea{this, "TransformClickArea"};
};

} // namespace Tamberlis::Panels
