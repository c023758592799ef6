#pragma once

#include "Scripts/Core/Reflection/ClassInfo.h"

namespace Tamberlis::inline Reflection {

/// As much of an expression as it takes to name a property: the access of a member, the conversion of another
/// expression, or, with neither set, anything else.
struct PropertyExpression {
    const MemberInfo* Accessed = nullptr;
    Ref<PropertyExpression> Converted;
};

/// A function of a TObject, given as the expression that it returns.
template <class TObject>
struct PropertyFunction {
    PropertyExpression Body;
};

class PropertyUtils {
public:
    /// The name of the property that is accessed, directly or under one conversion; anything else raises ArgumentError.
    static std::string GetPropertyNameCore(const PropertyExpression& propertyRefExpr) {
        const MemberInfo* member =
            propertyRefExpr.Converted ? propertyRefExpr.Converted->Accessed : propertyRefExpr.Accessed;
        if (!member || member->Kind != MemberKind::Property)
            throw ArgumentError("No property reference expression was found.");
        return member->Name;
    }

    template <class TObject>
    static std::string GetName(const PropertyFunction<TObject>& function) {
        return GetPropertyNameCore(function.Body);
    }

    template <class TObject>
    static std::string GetPropertyName(const TObject&, const PropertyFunction<TObject>& function) {
        return GetName(function);
    }
};

} // namespace Tamberlis::inline Reflection
