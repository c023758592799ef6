/*
 * Fills the parser settings with identifiers and types, then passes them to the parser with each
 * text. The constructor registers the built-in sets through the same methods that callers use
 * later, so a caller can replace a built-in entry by its name. The methods return the interpreter
 * itself to allow chained calls.
 */
#include "Scripts/Expressions/Interpreter.h"

#include "Scripts/Expressions/Parser.h"

namespace Tamberlis::Expressions {
namespace {

template <class Record>
void Store(OrderedMap<std::string, Record>& records, const std::string& key, const Record& record) {
    if (Record* known = records.Find(key))
        *known = record;
    else
        records.Add(key, record);
}

} // namespace

Interpreter::Interpreter(int options) {
    // Default is 1 + 2 + 4 = 7, which runs the three registrations below; 8 adds none and only
    // sets this flag.
    settings.CaseInsensitive = options & InterpreterOptions::CaseInsensitive;
    if (options & InterpreterOptions::SystemKeywords) SetIdentifiers(LanguageConstants::Literals());
    if (options & InterpreterOptions::PrimitiveTypes) {
        Reference(LanguageConstants::PrimitiveTypes()).Reference(LanguageConstants::PrimitiveTypeAliases());
    }
    if (options & InterpreterOptions::CommonTypes) Reference(LanguageConstants::CommonTypes());
}

Interpreter& Interpreter::SetIdentifier(const Identifier& identifier) {
    // Refused before anything is stored. When a list is registered, the identifiers ahead of the
    // refused one stay.
    if (LanguageConstants::ReservedKeywords().Contains(identifier.Name)) {
        throw InvalidOperation(identifier.Name + " is a reserved word");
    }
    Store(settings.Identifiers, settings.Key(identifier.Name), identifier);
    return *this;
}

Interpreter& Interpreter::SetIdentifiers(const List<Identifier>& identifiers) {
    for (const Identifier& identifier : identifiers) SetIdentifier(identifier);
    return *this;
}

Interpreter& Interpreter::Reference(const ReferenceType& type) {
    Store(settings.KnownTypes, settings.Key(type.Name), type);
    return *this;
}

Interpreter& Interpreter::Reference(const List<ReferenceType>& types) {
    for (const ReferenceType& type : types) Reference(type);
    return *this;
}

Node Interpreter::Parse(const std::string& text, Type resultType) const {
    ParserArguments arguments{text, settings, resultType};
    return Parser::Parse(arguments);
}

} // namespace Tamberlis::Expressions
