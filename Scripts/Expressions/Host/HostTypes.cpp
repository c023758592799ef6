/*
 * Hands out type descriptions from one registry in the run's state. A lookup by C++ type, by
 * element and rank, by generic argument or by parameter name creates its description once and then
 * returns the same address, so types can be compared as pointers. Add, in contrast, makes a new
 * description at each call. The first access to the registry also has the built-in types
 * described.
 */
#include "Scripts/Expressions/Host/HostTypes.h"

#include <deque>
#include <map>

#include "Platform/Base/RunState.h"

namespace Tamberlis::Expressions {
namespace {

// A deque, because growing it at the end leaves the addresses of its elements valid, and each Type
// is such an address.
struct Registry {
    std::deque<HostType> All;
    std::map<std::type_index, HostType*> ByCode;
    std::map<std::string, Type> GenericParameters;
    std::map<std::pair<Type, Type>, Type> Instances;
    std::map<std::pair<Type, int>, Type> Arrays;
    HostType NullableDefinition{.Name = "Nullable`1", .IsValueType = true};
    HostType SequenceDefinition{.Name = "IEnumerable`1", .IsInterface = true};
    bool IsFilled = false;
};

Registry& Types() {
    Registry& registry = RunState<Registry>();
    // The flag is set before the call, so a description that comes back through Types() does not
    // start the filling again.
    if (!std::exchange(registry.IsFilled, true)) DescribeBuiltInTypes();
    return registry;
}

void DescribeNullable(HostType& type, Type held) {
    type.Base = HostTypes::Of<Object>();
    type.Properties = {Instance("HasValue", [](const Object& value) { return value.HasValue(); }),
                       Instance("Value", [](const Object& value) {
                           if (!value.HasValue()) throw InvalidOperation("The nullable has no value.");
                           return value;
                       })};
    // The getter returns an Object, from which Instance would derive the root type as the result.
    type.Properties.back().ResultType = held;
}

Type Instantiate(const HostType& definition, Type argument) {
    Type& known = Types().Instances[{&definition, argument}];
    if (known) return known;
    HostType& type = Types().All.emplace_back(definition);
    type.GenericDefinition = &definition;
    type.GenericArguments = {argument};
    if (&definition == &Types().NullableDefinition) DescribeNullable(type, argument);
    return known = &type;
}

} // namespace

Type HostTypes::OfValue(const Object& value) {
    // Asked first, since arrays and functions share C++ types and only the value itself knows
    // which type it has.
    if (const auto own = value.TryAs<Ref<HostValue>>()) return (*own)->OwnType;
    return value.HasValue() ? Of(value.Type()) : nullptr;
}

HostType& HostTypes::Edit(std::type_index type) {
    HostType*& known = Types().ByCode[type];
    // The root is made without Add, which looks up the root as base and would recurse without end.
    if (!known) known = type == typeid(Object) ? &Types().All.emplace_back("Object") : &Add(TypeName(type));
    return *known;
}

HostType& HostTypes::Add(std::string name) {
    const Type root = Of<Object>();
    return Types().All.emplace_back(HostType{.Name = std::move(name), .Base = root});
}

Type HostTypes::Nullable(Type valueType) {
    return Instantiate(Types().NullableDefinition, valueType);
}

Type HostTypes::SequenceOf(Type item) {
    return Instantiate(Types().SequenceDefinition, item);
}

Type HostTypes::WithArgument(Type generic, Type argument) {
    // The type passed in must itself be an instance, since its definition is dereferenced.
    return Instantiate(*generic->GenericDefinition, argument);
}

bool HostTypes::IsNullable(Type type) {
    return type && type->GenericDefinition == &Types().NullableDefinition;
}

Type HostTypes::ArrayOf(Type element, int rank) {
    Type& known = Types().Arrays[{element, rank}];
    if (known) return known;
    // The rank is at least 1: rank 1 of Int32 gives "Int32[]", rank 2 gives "Int32[,]".
    HostType& type = Add(element->Name + "[" + std::string(rank - 1, ',') + "]");
    type.ElementType = element;
    type.Rank = rank;
    if (rank == 1) type.Interfaces = {SequenceOf(element)};
    type.Items = [](const Object& array) { return array.As<Ref<HostArray>>()->Items; };
    // Counts the items of all dimensions, so a 2 by 3 array has length 6.
    type.Properties = {Instance("Length", [](Ref<HostArray> array) { return array->Items.Count(); })};
    return known = &type;
}

Type HostTypes::GenericParameter(const std::string& name) {
    Type& known = Types().GenericParameters[name];
    if (!known) known = &Types().All.emplace_back(HostType{.Name = name, .IsGenericParameter = true});
    return known;
}

} // namespace Tamberlis::Expressions
