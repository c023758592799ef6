#pragma once

#include <cstdint>
#include <optional>

#include "Platform/Graphics/Canvas.h"

namespace Tamberlis {

/// The scene as it was last drawn.
class Frame {
public:
    /// Catches up with the scene and gives the parts of the canvas that now look different: none for a still scene.
    List<Rect> Update();
    const DrawList& Items() const { return items; }

private:
    DrawList items;
    std::optional<std::uint64_t> revision;
};

} // namespace Tamberlis
