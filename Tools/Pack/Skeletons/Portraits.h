#pragma once

#include <map>
#include <string>

#include "Platform/Skeleton/Rig.h"
#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// Still pictures of skeletons, for the atlases.
class Portraits {
public:
    explicit Portraits(Job& job) : job(job) {}

    /// A square SVG picture for "skeleton RIG [look NAME] [pose ANIMATION] [wearing|only SKIN...]".
    /// Throws a Failure for a request with a mistake.
    std::string Draw(const std::string& request);

private:
    const Ref<Rig>& RigNamed(const std::string& name);

    Job& job;
    std::map<std::string, Ref<Rig>> rigs;
};

} // namespace Tamberlis::Pack
