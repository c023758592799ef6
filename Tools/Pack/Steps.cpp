/*
 * Tells which function packs which source, chosen by content folder and extension together.
 * BuiltIn stands twice because its .mixer and .svg files need different functions, and the two
 * .toml rows are told apart by folder alone.
 */
#include "Tools/Pack/Steps.h"

#include "Tools/Pack/Layouts/LayoutSteps.h"
#include "Tools/Pack/PlainSteps.h"
#include "Tools/Pack/Skeletons/SkeletonSource.h"
#include "Tools/Pack/Sound/SoundSteps.h"
#include "Tools/Pack/Tables/TableStep.h"

namespace Tamberlis::Pack {

std::vector<Step> ContentSteps() {
    return {
        {"Atlases", "/", PackAtlas},
        {"BuiltIn", ".mixer", PackMixer},
        {"BuiltIn", ".svg", PackTexture},
        {"Layouts", ".xml", PackLayout},
        {"Scenes", ".xml", PackScene},
        {"Server", ".toml", CopyFile},
        {"Skeletons", ".skeleton", PackSkeleton},
        {"Sounds", ".score", PackSound},
        {"Tables", ".toml", PackTable},
        {"Texts", ".txt", PackText},
    };
}

} // namespace Tamberlis::Pack
