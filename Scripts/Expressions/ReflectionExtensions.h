#pragma once

#include <string>

#include "Scripts/Expressions/Host/HostType.h"

namespace Tamberlis::Expressions {

struct Parameter {
    std::string Name;
    Expressions::Type Type;
    Object Value;
};

struct DelegateInfo {
    Type ReturnType;
    List<Parameter> Parameters;
};

struct ReflectionExtensions {
    /// None unless the type is a holder of static functions.
    static List<MemberInfo> GetExtensionMethods(Type type);
    /// A callable type's result and parameters, under these names if any are given; throws ArgumentError.
    static DelegateInfo GetDelegateInfo(Type type, const List<std::string>& names = {});
};

} // namespace Tamberlis::Expressions
