#pragma once

#include <string>

#include "Platform/Scene/Transform.h"
#include "Platform/Widgets/SubtreeGroup.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

struct BackgroundDataSet : UIDataSet {
    /// The parents of the rooms and of the cats.
    Reference<Transform> BgTransform{this, "BgTransform"};
    Reference<Transform> SpineLayer{this, "SpineLayer"};
    /// Marks the cat's place while the tutorial has yet to bring it home.
    Member<bool> ActiveSpine{this, "ActiveSpine"};

    // The bubbles beside the cat; the left one shows what it wishes for.
    Member<bool> ActiveFavorLeft{this, "ActiveFavorLeft"};
    Member<bool> ActiveFavorRight{this, "ActiveFavorRight"};
    Member<bool> ActiveMoodLeft{this, "ActiveMoodLeft"};
    Member<bool> ActiveMoodRight{this, "ActiveMoodRight"};
    Member<std::string> SpriteFavoriteLeft{this, "SpriteFavoriteLeft"};
    Member<std::string> SpriteFavoriteRight{this, "SpriteFavoriteRight"};
    Member<std::string> TextMoodLeft{this, "TextMoodLeft"};
    Member<std::string> TextMoodRight{this, "TextMoodRight"};

    // The hearts of a granted wish, which start at TransformIcon.
    Reference<Transform> TransformIcon{this, "TransformIcon"};
    Reference<SubtreeGroup> CanvasRedheart{this, "CanvasRedheart"};
    Reference<Transform> TransformRedheart{this, "TransformRedheart"};
    Reference<Transform> TransformRedheart1{this, "TransformRedheart1"};
    Reference<Transform> TransformRedheart2{this, "TransformRedheart2"};
};

} // namespace Tamberlis::Panels
