/*
 * Makes a cell from names in the layout: the function is looked up, its two types are compared
 * with the named ones, and the cell it makes goes to the root through AddCell. A wrong name
 * therefore shows when the node is bound, not when its fields are described.
 */
#include "Scripts/Core/UIBind/Binds/UIBindData.h"

#include "Scripts/Core/UIBind/UIBindFunctionResolver.h"

namespace Tamberlis::inline UIBind {
namespace {

std::type_index Resolved(const SerializableType& type) {
    if (!type.SystemType()) throw ArgumentNull(type.QualifiedName());
    return type.SystemType()->Type;
}

void AddType(Fields& fields, std::string_view name, SerializableType& type) {
    fields.Shorthand(name,
                     [&type](std::string_view text, SceneObject&) { type = SerializableType(std::string(text)); });
    fields.Keep(type);
}

} // namespace

void UIBindData::Describe(Fields& fields) {
    BaseUIBindData::Describe(fields);
    AddType(fields, "Type", Type);
    AddType(fields, "ComponentType", ComponentType);
    fields.Add("BindFuncName", BindFuncName);
}

std::type_index UIBindData::BindDataType() const {
    return Resolved(Type);
}

Ref<IDataCell<>> UIBindData::CreateCell(const BindScope& scope) {
    const auto method = UIBindFunctionResolver::Resolve(BindFuncName);
    if (!method) throw ArgumentNull(BindFuncName);
    // The typed nodes have this match checked by the compiler; here it rests on layout data, so it
    // is tested before a cell exists. A function for float with a Type of int throws.
    if (method->ValueType != Resolved(Type) || method->ComponentType != Resolved(ComponentType)) {
        throw ArgumentError(BindFuncName + " takes a cell of other types.");
    }
    return scope.Root.AddCell(method->MakeCell(*scope.DataSet, bindDataName, Owner()));
}

} // namespace Tamberlis::inline UIBind
