#pragma once

#include <set>
#include <string>

#include "Platform/Base/OrderedMap.h"
#include "Scripts/Expressions/LiteExpression.h"

namespace Tamberlis::Expressions {

/// A name for a value. Every tree that uses it shares its node.
struct Identifier {
    /// Throws ArgumentNull for a blank name or no node.
    Identifier(std::string name, Node expression);

    std::string Name;
    Node Expression;
};

/// A name for a type.
struct ReferenceType {
    /// Throws ArgumentNull for a blank name or no type.
    ReferenceType(std::string name, Expressions::Type type);
    /// Under the type's own name.
    explicit ReferenceType(Expressions::Type type);

    std::string Name;
    Expressions::Type Type;
    List<MemberInfo> ExtensionMethods;
};

/// The names that an interpreter can start with.
struct LanguageConstants {
    static List<ReferenceType> PrimitiveTypes();
    static List<ReferenceType> PrimitiveTypeAliases();
    static List<ReferenceType> CommonTypes();
    static List<Identifier> Literals();
    static List<std::string> ReservedKeywords() { return ParserConstants::ReservedKeywords(); }
};

/// The names that expressions may use, each under its Key.
struct ParserSettings {
    bool CaseInsensitive = false;
    OrderedMap<std::string, Identifier> Identifiers;
    OrderedMap<std::string, ReferenceType> KnownTypes;

    /// What is equal for all spellings of one name.
    std::string Key(const std::string& name) const;
};

/// One parse: what it is asked, and which names it has used.
struct ParserArguments {
    std::string ExpressionText;
    const ParserSettings& Settings;
    /// Null leaves the result as it is.
    Type ExpressionReturnType = nullptr;
    std::set<std::string> UsedTypes;
    std::set<std::string> UsedIdentifiers;

    /// These give null for an unknown name.
    Node TryGetIdentifier(const std::string& name);
    Type TryGetKnownType(const std::string& name);
};

} // namespace Tamberlis::Expressions
