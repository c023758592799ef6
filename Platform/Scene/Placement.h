#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "Platform/Scene/Transform.h"

namespace Tamberlis {

/// The attributes that say where a node lies. A side without a size hugs its content if it is anchored to an edge, and
/// otherwise stretches.
class Placement {
public:
    void Describe(Fields& fields);
    void ApplyTo(Transform& transform) const;

private:
    struct Span {
        float AnchorMin;
        float AnchorMax;
        float Pivot;
        float Position;
        float SizeDelta;
    };

    void ReadSide(Axis axis, std::string_view text);
    Sizing SizingOn(Axis axis) const;
    Span SpanOn(Axis axis) const;

    std::optional<Vector2> anchor;
    std::optional<Vector2> pivot;
    std::array<std::optional<Sizing>, 2> sizing;
    Vector2 size;
    Vector2 at;
    bool centered = false;
    LayoutRule rule;
};

} // namespace Tamberlis
