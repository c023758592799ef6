#pragma once

#include <string>

#include "Platform/Base/Object.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis::inline UIBind {

enum class ParamType { None, Integer, Number, String, Vector2, Vector3, Color, Object };

/// A constant that a layout gives as an event's parameter: `<param Type="Integer" IntValue="3"/>`.
struct ParamVariant {
    ParamType Type = ParamType::None;
    int IntValue = 0;
    float NumberValue = 0;
    std::string StringValue;
    Vector2 Vector2Value;
    Vector3 Vector3Value;
    Color ColorValue;
    Handle<SceneObject> ObjectValue;

    void Describe(Fields& fields);
    /// The value that Type chooses.
    Object ToObject() const;
};

} // namespace Tamberlis::inline UIBind
