/*
 * Picks the member that a name, a call or an index refers to, and turns the given arguments into
 * what the chosen method takes. A lookup walks the type and then its bases. On each type, Apply
 * promotes the arguments for one candidate and infers its generic parameters, and FindBestMethod
 * compares the candidates that survive. The walk ends at the first type with a winner, so a closer
 * fit in a later base is not considered.
 */
#include "Scripts/Expressions/Overloads.h"

#include <algorithm>
#include <map>

#include "Platform/Base/Text.h"
#include "Scripts/Expressions/Errors.h"
#include "Scripts/Expressions/Host/HostTypes.h"
#include "Scripts/Expressions/Promotion.h"

namespace Tamberlis::Expressions {
namespace {

/// From generic parameters to the types that stand for them.
using Inferred = std::map<Type, Type>;

// Depth first, with each interface listed once: one that is reached by two paths keeps its first
// place.
void AddInterface(List<Type>& types, Type type) {
    if (types.Contains(type)) return;
    types.push_back(type);
    for (const Type inherited : type->Interfaces) AddInterface(types, inherited);
}

List<Type> SelfAndBaseTypes(Type type) {
    List<Type> types;
    // The exchange hands the interface to AddInterface and leaves Object for the loop below, so
    // Object's members are found on an interface too, after its own.
    if (type->IsInterface) AddInterface(types, std::exchange(type, HostTypes::Of<Object>()));
    for (; type; type = type->Base) types.push_back(type);
    return types;
}

// Walks both types in step, so the argument must already have the parameter's generic shape;
// PromoteExpression sees to that. A parameter IEnumerable<T> with an argument IEnumerable<int>
// gives T = int. When T occurs twice, the later argument's type replaces the earlier one.
void ExtractActualGenericArguments(Type parameter, Type argument, Inferred& inferred) {
    if (parameter->IsGenericParameter) inferred[parameter] = argument;
    if (!argument || !parameter->ContainsGenericParameters()) return;
    for (int index = 0; index < parameter->GenericArguments.Count(); ++index) {
        ExtractActualGenericArguments(parameter->GenericArguments[index], argument->GenericArguments[index], inferred);
    }
}

Type Substituted(Type type, Inferred& inferred) {
    if (!type || !type->ContainsGenericParameters()) return type;
    if (!type->IsGenericParameter)
        return HostTypes::WithArgument(type, Substituted(type->GenericArguments[0], inferred));
    // The map yields null both for a parameter that was not met and for one whose argument had no
    // type, and both throw. The exception also leaves FindBestMethod: the candidate is not just
    // dropped.
    if (!inferred[type]) throw ExpressionException("The arguments do not tell what " + type->Name + " is.");
    return inferred[type];
}

// Null means that the method does not fit: an out parameter, a missing argument without a default,
// or one that does not convert. A parameter that is itself generic takes the argument unconverted,
// since its type is still to be inferred.
Node ArgumentFor(const ParameterInfo& parameter, const Node& given) {
    if (parameter.IsOut) return nullptr;
    if (!given) return parameter.DefaultValue ? LiteExpression::Constant(*parameter.DefaultValue) : nullptr;
    return parameter.ParameterType->IsGenericParameter ? given
                                                       : PromoteExpression(given, parameter.ParameterType, true);
}

std::optional<MethodData> Apply(const MemberInfo& method, const List<Node>& arguments) {
    if (arguments.Count() > method.Parameters.Count()) return std::nullopt;
    MethodData applied{method};
    Inferred inferred;
    // Goes over the parameters, not the arguments, so that those left out get their defaults: for
    // f(a, b = 2) and one argument, index 1 passes null to ArgumentFor and gets the constant 2.
    for (int index = 0; index < method.Parameters.Count(); ++index) {
        const Node argument =
            ArgumentFor(method.Parameters[index], arguments.HasIndex(index) ? arguments[index] : nullptr);
        if (!argument) return std::nullopt;
        ExtractActualGenericArguments(method.Parameters[index].ParameterType, argument->Type, inferred);
        applied.PromotedParameters.push_back(argument);
    }
    applied.MethodBase.ResultType = Substituted(method.ResultType, inferred);
    return applied;
}

Type GetParameterType(const ParameterInfo& parameter) {
    return parameter.IsParamArray ? parameter.ParameterType->ElementType : parameter.ParameterType;
}

// Better for at least one argument and worse for none, judged by the types before promotion. For
// an Int32, a parameter of Int64 beats one of Double, as Int64 widens to Double and not the
// reverse. Without arguments nothing can be better, so two candidates tie. Both methods have
// passed Apply, so each has a parameter for every argument.
bool MethodHasPriority(const List<Node>& arguments, const MemberInfo& method, const MemberInfo& other) {
    bool better = false;
    for (int index = 0; index < arguments.Count(); ++index) {
        const ParameterInfo& own = method.Parameters[index];
        const ParameterInfo& others = other.Parameters[index];
        const int ranking = CompareConversions(arguments[index]->Type, GetParameterType(own), GetParameterType(others));
        if (ranking < 0) return false;
        better |= ranking > 0;
        if (own.IsParamArray || others.IsParamArray) break;
    }
    return better;
}

} // namespace

std::optional<MethodData> FindBestMethod(const List<MemberInfo>& candidates, const List<Node>& arguments) {
    List<MethodData> applicable;
    for (const MemberInfo& candidate : candidates) {
        if (auto applied = Apply(candidate, arguments)) applicable.push_back(std::move(*applied));
    }
    for (const MethodData& method : applicable) {
        // A method has no priority over itself, so it is skipped by address; a sole applicable
        // candidate therefore wins unopposed.
        const auto beats = [&](const MethodData& other) {
            return &other == &method || MethodHasPriority(arguments, method.MethodBase, other.MethodBase);
        };
        if (std::ranges::all_of(applicable, beats)) return method;
    }
    return std::nullopt;
}

List<MemberInfo> MemberLookup::Named(const List<MemberInfo>& members, const std::string& name,
                                     bool staticAccess) const {
    List<MemberInfo> matching;
    for (const MemberInfo& member : members) {
        const bool matches = ignoreCase ? Text::EqualsIgnoringCase(member.Name, name) : member.Name == name;
        // An instance member is not found through a type's name, nor a static one through a value.
        if (matches && member.IsStatic == staticAccess) matching.push_back(member);
    }
    return matching;
}

std::optional<MemberInfo> MemberLookup::FindPropertyOrField(Type type, const std::string& name,
                                                            bool staticAccess) const {
    for (const Type declaring : SelfAndBaseTypes(type)) {
        if (const auto found = Named(declaring->Properties, name, staticAccess); !found.empty()) return found.front();
    }
    return std::nullopt;
}

std::optional<MethodData> MemberLookup::FindMethods(Type type, const std::string& name, bool staticAccess,
                                                    const List<Node>& arguments) const {
    // A tie on one type counts as no winner there, and the search goes on to the next.
    for (const Type declaring : SelfAndBaseTypes(type)) {
        if (auto best = FindBestMethod(Named(declaring->Methods, name, staticAccess), arguments)) return best;
    }
    return std::nullopt;
}

// Static, because indexers are matched by their arguments alone and the case rule plays no part.
std::optional<MethodData> MemberLookup::FindIndexer(Type type, const List<Node>& arguments) {
    for (const Type declaring : SelfAndBaseTypes(type)) {
        if (auto best = FindBestMethod(declaring->Indexers, arguments)) return best;
    }
    return std::nullopt;
}

} // namespace Tamberlis::Expressions
