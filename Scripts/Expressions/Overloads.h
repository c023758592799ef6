#pragma once

#include <optional>
#include <string>

#include "Scripts/Expressions/LiteExpression.h"

namespace Tamberlis::Expressions {

/// A method or indexer that fits a call, with its generic parameters inferred.
struct MethodData {
    MemberInfo MethodBase;
    /// The arguments as the parameters' types; one that was left out has its default.
    List<Node> PromotedParameters;
};

/// The candidate that fits the arguments better than every other; nothing when none fits, or in a tie.
std::optional<MethodData> FindBestMethod(const List<MemberInfo>& candidates, const List<Node>& arguments);

/// Finds members by name in a type, and then in its bases.
class MemberLookup {
public:
    explicit MemberLookup(bool ignoreCase = false) : ignoreCase(ignoreCase) {}

    std::optional<MemberInfo> FindPropertyOrField(Type type, const std::string& name, bool staticAccess) const;
    std::optional<MethodData> FindMethods(Type type, const std::string& name, bool staticAccess,
                                          const List<Node>& arguments) const;
    static std::optional<MethodData> FindIndexer(Type type, const List<Node>& arguments);

private:
    List<MemberInfo> Named(const List<MemberInfo>& members, const std::string& name, bool staticAccess) const;

    bool ignoreCase;
};

} // namespace Tamberlis::Expressions
