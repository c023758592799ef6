#pragma once

#include <map>

#include "Platform/Base/RunState.h"
#include "Scripts/Core/Extensions/DictionaryEx.h"
#include "Scripts/Core/Reflection/ClassInfo.h"

namespace Tamberlis::inline Reflection {

/// The members of one kind and access that a class declares itself, by name.
template <MemberKind Kind, bool IsPublic>
class MemberCache {
public:
    using Members = std::map<std::string, const MemberInfo*>;

    /// Built once for each class; two members of one name raise ArgumentError.
    static const Members& Get(const ClassInfo& type) {
        auto& cache = RunState<MemberCache>().byClass;
        if (!cache.contains(type.FullName)) cache.emplace(type.FullName, Collect(type));
        return cache.at(type.FullName);
    }

private:
    static Members Collect(const ClassInfo& type) {
        Members members;
        for (const MemberInfo& member : type.Members) {
            if (member.Kind == Kind && member.IsPublic == IsPublic) DictionaryEx::Add(members, member.Name, &member);
        }
        return members;
    }

    std::map<std::string, Members> byClass;
};

using FieldCache = MemberCache<MemberKind::Field, true>;
using MethodCache = MemberCache<MemberKind::Method, true>;
using PrivateMethodCache = MemberCache<MemberKind::Method, false>;
using PropertyCache = MemberCache<MemberKind::Property, true>;

} // namespace Tamberlis::inline Reflection
