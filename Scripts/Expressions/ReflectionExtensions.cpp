/*
 * Reads what is needed from a type's method list: the extension methods of a static holder, or the
 * result and parameters behind a callable type's "Invoke". Both functions dereference the type at
 * once, so it must not be absent.
 */
#include "Scripts/Expressions/ReflectionExtensions.h"

#include <algorithm>

#include "Platform/Base/Format.h"

namespace Tamberlis::Expressions {

List<MemberInfo> ReflectionExtensions::GetExtensionMethods(Type type) {
    List<MemberInfo> methods;
    if (type->IsStaticHolder)
        std::ranges::copy_if(type->Methods, std::back_inserter(methods), &MemberInfo::IsExtension);
    return methods;
}

DelegateInfo ReflectionExtensions::GetDelegateInfo(Type type, const List<std::string>& names) {
    const auto invoke = std::ranges::find(type->Methods, "Invoke", &MemberInfo::Name);
    if (invoke == type->Methods.end()) throw ArgumentError("The specified type is not a delegate");
    if (!names.empty() && names.Count() != invoke->Parameters.Count()) {
        throw ArgumentError(
            Format("Provided parameters names doesn't match delegate parameters, {0} parameters expected.",
                   invoke->Parameters.Count()));
    }
    DelegateInfo info{invoke->ResultType};
    for (const ParameterInfo& parameter : invoke->Parameters) {
        // The count before the push is the index of the parameter being added: with names {"x",
        // "y"} the first pass reads names[0], the second names[1]. The count check above keeps the
        // index in range.
        info.Parameters.push_back(
            {names.empty() ? parameter.Name : names[info.Parameters.Count()], parameter.ParameterType});
    }
    return info;
}

} // namespace Tamberlis::Expressions
