/*
 * Describes a constant from a layout and hands out, as an Object, the one value that Type chooses.
 * The other values are ignored, even if they were given.
 */
#include "Scripts/Core/UIBind/ParamVariant.h"

namespace Tamberlis::inline UIBind {

void ParamVariant::Describe(Fields& fields) {
    // The names stand in the order of ParamType's enumerators.
    fields.Add("Type", Type, {"None", "Integer", "Number", "String", "Vector2", "Vector3", "Color", "Object"});
    fields.Add("IntValue", IntValue).Add("NumberValue", NumberValue).Add("StringValue", StringValue);
    fields.Add("Vector2Value", Vector2Value).Add("Vector3Value", Vector3Value);
    fields.Add("ColorValue", ColorValue).Add("ObjectValue", ObjectValue);
}

Object ParamVariant::ToObject() const {
    switch (Type) {
        case ParamType::None: return {};
        case ParamType::Integer: return IntValue;
        case ParamType::Number: return NumberValue;
        case ParamType::String: return StringValue;
        case ParamType::Vector2: return Vector2Value;
        case ParamType::Vector3: return Vector3Value;
        case ParamType::Color: return ColorValue;
        case ParamType::Object: return ObjectValue;
    }
    // Reached only when Type holds a number outside the enumerators, since each of the eight
    // returns above.
    throw ArgumentOutOfRange("Type");
}

} // namespace Tamberlis::inline UIBind
