/*
 * Draws the scene into a Surface's picture, then reads it back as a file or a single pixel.
 */
#include "Platform/Desktop/Offscreen.h"

#include "Platform/Desktop/Surface.h"
#include "Platform/Scene/Scene.h"

namespace Tamberlis::Desktop {

Offscreen::Offscreen(float scale) : surface(std::make_unique<Surface>(scale)) {}

// Defined here because the header only declares Surface, and unique_ptr needs the whole type to
// delete it.
Offscreen::~Offscreen() = default;

bool Offscreen::Draw() {
    return !surface->Update().isEmpty();
}

void Offscreen::Save(const std::filesystem::path& file) {
    Draw();
    if (!surface->Picture().save(QString::fromStdString(file.string()), "PNG"))
        throw IOError("Cannot write " + file.string());
}

Color Offscreen::ColorAt(Vector2 point) {
    Draw();
    // Canvas heights count from the bottom, picture rows from the top. On a canvas 100 high at
    // scale 2, y = 30 becomes row 140.
    const Vector2 pixel = Vector2{point.x, Scene::CanvasRect.height - point.y} * surface->Scale();
    return Color::FromRgb(surface->Picture().pixel(int(pixel.x), int(pixel.y)));
}

} // namespace Tamberlis::Desktop
