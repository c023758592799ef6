#pragma once

#include <optional>

#include "Platform/Scene/Component.h"

namespace Tamberlis {

/// The opacity of an object and all below it, and whether the controls there can be used.
class SubtreeGroup : public Component {
public:
    float Alpha() const { return alpha; }
    void SetAlpha(float value) { Change(alpha, Clamp01(value)); }
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }

    void Describe(Fields& fields) override;
    void Adjust(Canvas& canvas) const override;
    std::optional<Rect> ChildClip() const override;

private:
    float alpha = 1;
    bool interactable = true;
    bool clip = false;
};

} // namespace Tamberlis
