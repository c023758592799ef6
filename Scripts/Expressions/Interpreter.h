#pragma once

#include <string>

#include "Scripts/Expressions/Detector.h"
#include "Scripts/Expressions/Host/HostTypes.h"
#include "Scripts/Expressions/ParserSettings.h"

namespace Tamberlis::Expressions {

/// Flags.
struct InterpreterOptions {
    static constexpr int None = 0;
    /// The primitive types, by their own names and as "int", "string" and so on.
    static constexpr int PrimitiveTypes = 1;
    /// true, false and null.
    static constexpr int SystemKeywords = 2;
    /// Math, Convert and Enumerable.
    static constexpr int CommonTypes = 4;
    static constexpr int CaseInsensitive = 8;
    static constexpr int Default = PrimitiveTypes | SystemKeywords | CommonTypes;
    static constexpr int DefaultCaseInsensitive = Default | CaseInsensitive;
};

/// The way into the expression language: name the values and types that expressions may use, then parse and evaluate.
/// Registering a name again replaces it for later parses, and a value hides a type of the same name.
class Interpreter {
public:
    explicit Interpreter(int options = InterpreterOptions::Default);

    bool CaseInsensitive() const { return settings.CaseInsensitive; }
    List<ReferenceType> ReferencedTypes() const { return settings.KnownTypes.Values(); }
    List<Identifier> Identifiers() const { return settings.Identifiers.Values(); }

    /// Throws InvalidOperation for a reserved word.
    Interpreter& SetIdentifier(const Identifier& identifier);
    Interpreter& SetIdentifiers(const List<Identifier>& identifiers);
    Interpreter& SetExpression(std::string name, Node node) {
        return SetIdentifier({std::move(name), std::move(node)});
    }
    Interpreter& SetVariable(std::string name, Object value) {
        return SetExpression(std::move(name), LiteExpression::Constant(std::move(value)));
    }
    /// Expressions call it as name.Invoke(...).
    template <class Callable>
    Interpreter& SetFunction(std::string name, Callable callable) {
        return SetVariable(std::move(name), FunctionValue(callable));
    }

    Interpreter& Reference(const ReferenceType& type);
    Interpreter& Reference(const List<ReferenceType>& types);
    Interpreter& Reference(Type type) { return Reference(ReferenceType(type)); }
    Interpreter& Reference(Type type, std::string name) { return Reference(ReferenceType(std::move(name), type)); }

    IdentifiersInfo DetectIdentifiers(const std::string& text) const {
        return Detector(settings).DetectIdentifiers(text);
    }

    /// With a result type, the tree converts its value to it. Throws ParseException.
    Node Parse(const std::string& text, Type resultType = nullptr) const;
    Object Eval(const std::string& text, Type resultType = nullptr) const { return Run(Parse(text, resultType)); }
    Object Eval(const Node& tree) const { return Run(tree); }
    /// Left operands are evaluated first, and of &&, || and ?: only what decides the result.
    static Object Run(const Node& node);

private:
    ParserSettings settings;
};

} // namespace Tamberlis::Expressions
