#pragma once

#include <string>

#include "Platform/Graphics/Sprite.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

struct SystemDataSet : UIDataSet {
    // The account.
    Member<std::string> TextName{this, "TextName"};
    Member<Ref<Texture>> RawImageAvatar{this, "RawImageAvatar"};
    Member<bool> ActiveQQ{this, "ActiveQQ"};
    Member<bool> ActiveWechat{this, "ActiveWechat"};

    // The switches: N shows one as on, and P as off.
    Member<bool> ActiveMusicN{this, "ActiveMusicN"};
    Member<bool> ActiveMusicP{this, "ActiveMusicP"};
    Member<bool> ActiveSoundN{this, "ActiveSoundN"};
    Member<bool> ActiveSoundP{this, "ActiveSoundP"};
};

} // namespace Tamberlis::Panels
