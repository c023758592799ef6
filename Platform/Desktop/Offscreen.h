#pragma once

#include <filesystem>
#include <memory>

#include "Platform/Base/Color.h"
#include "Platform/Base/Geometry.h"

namespace Tamberlis::Desktop {

class Surface;

/// Draws the scene without a window.
class Offscreen {
public:
    /// With so many pixels to a unit.
    explicit Offscreen(float scale = 1);
    ~Offscreen();

    /// Repaints what has changed since the last time, and tells whether anything had.
    bool Draw();
    /// Draws, and writes the picture as a PNG; throws IOError.
    void Save(const std::filesystem::path& file);
    /// Draws, and gives the colour at a point of the canvas.
    Color ColorAt(Vector2 point);

private:
    std::unique_ptr<Surface> surface;
};

} // namespace Tamberlis::Desktop
