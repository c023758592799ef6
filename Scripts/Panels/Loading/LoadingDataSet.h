#pragma once

#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

struct LoadingDataSet : UIDataSet {
    /// The login buttons.
    Member<bool> ActiveSignin{this, "ActiveSignin"};
    Member<bool> Activeqq{this, "Activeqq"};
    Member<bool> Activewechat{this, "Activewechat"};
    /// The turning indicator.
    Member<bool> ActiveRevolve{this, "ActiveRevolve"};
};

} // namespace Tamberlis::Panels
