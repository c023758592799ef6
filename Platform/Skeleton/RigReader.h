#pragma once

#include <string_view>

#include "Platform/Skeleton/Rig.h"
#include "Platform/Skeleton/Words.h"

namespace Tamberlis {

/// Builds a rig from the lines of its source, in which the packer has replaced "include" and "art".
class RigReader {
public:
    /// Throws a Failure for a line with a mistake.
    void Read(std::string_view line);
    const Ref<Rig>& Result() const { return rig; }

private:
    void ReadStatement(Words& words);
    void ReadBone(Words& words);
    void ReadSlot(Words& words);
    void ReadPalette(Words& words);
    void ReadLook(Words& words);
    void ReadPicture(Words& words);
    void BeginAnimation(Words& words);
    void CheckColours(std::string_view markup) const;

    Ref<Rig> rig = New<Rig>();
    /// The one that indented lines belong to.
    Animation* animation = nullptr;
};

} // namespace Tamberlis
