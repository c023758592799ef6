/*
 * Treats the alpha of a graphic's colour as its opacity; a change writes the whole colour back.
 */
#pragma once

#include "Platform/Widgets/Graphic.h"

namespace Tamberlis::inline Extend {

class GraphicEx {
public:
    static float GetOpacity(const Graphic& graphic) { return graphic.GetColor().a; }
    static void SetOpacity(Graphic& graphic, float opacity) { graphic.SetColor(graphic.GetColor().WithAlpha(opacity)); }
};

} // namespace Tamberlis::inline Extend
