#pragma once

#include <string>

#include "Platform/Skeleton/RigReader.h"
#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// Reads a skeleton with all that it includes and draws on. A mistake raises a SourceError.
class SkeletonSource {
public:
    SkeletonSource(Job& job, const std::string& name);

    const Ref<Rig>& GetRig() const { return reader.Result(); }
    /// The one text from which the app reads the same rig.
    const std::string& Packed() const { return packed; }

private:
    void ReadFile(const std::string& file);
    void ReadLine(const std::string& line);
    std::string Named(Words& words);
    void ReadArt(const std::string& file);
    void Add(const std::string& line);

    Job& job;
    RigReader reader;
    std::string packed;
    List<std::string> opened;
};

/// Packs Skeletons/X.skeleton.
void PackSkeleton(Job& job);

} // namespace Tamberlis::Pack
