#pragma once

#include <string>
#include <vector>

#include "Platform/Scene/LayoutElement.h"
#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// A layout that is not a piece becomes a prefab; Content/README.md says under which path.
void PackLayout(Job& job);
/// Scenes/X.xml becomes the scene X.
void PackScene(Job& job);
/// The pictures and emoji lists in the folder Atlases/X become the atlas X.
void PackAtlas(Job& job);

/// The paths of the resources that an expanded layout names.
std::vector<std::string> ResourcesOf(const LayoutElement& layout, Job& job);

} // namespace Tamberlis::Pack
