#pragma once

#include "Platform/Base/Color.h"
#include "Platform/Scene/Component.h"

namespace Tamberlis {

/// A component that draws in a colour. A subclass overrides Draw, and calls Repaint when it would draw differently.
class Graphic : public Component {
public:
    Color GetColor() const { return color; }
    void SetColor(Color value) { Change(color, value); }
    /// Drawn without its hues.
    bool Grey() const { return grey; }
    void SetGrey(bool value) { Change(grey, value); }

    void Describe(Fields& fields) override;

protected:
    Color color = Color::White();
    bool grey = false;
};

} // namespace Tamberlis
