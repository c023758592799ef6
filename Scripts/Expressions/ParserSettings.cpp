/*
 * Holds the names that an expression may use for values and types, and looks them up for the
 * parser. The constructors refuse blank names and missing targets, so a new entry has both.
 * Lookups go through Key, and each hit is noted in the ParserArguments of the parse that asked.
 */
#include "Scripts/Expressions/ParserSettings.h"

#include <cstdint>

#include "Platform/Base/DateTime.h"
#include "Platform/Base/Text.h"
#include "Scripts/Expressions/Host/Decimal.h"
#include "Scripts/Expressions/Host/Guid.h"
#include "Scripts/Expressions/Host/HostTypes.h"
#include "Scripts/Expressions/ReflectionExtensions.h"

namespace Tamberlis::Expressions {
namespace {

std::string NotBlank(std::string name) {
    if (Text::Trim(name).empty()) throw ArgumentNull("name");
    return name;
}

Type Present(Type type) {
    if (!type) throw ArgumentNull("type");
    return type;
}

template <class... Types>
List<ReferenceType> ByOwnNames() {
    return {ReferenceType(HostTypes::Of<Types>())...};
}

template <class T>
ReferenceType Alias(const char* name) {
    return {name, HostTypes::Of<T>()};
}

} // namespace

Identifier::Identifier(std::string name, Node expression)
    : Name(NotBlank(std::move(name))), Expression(std::move(expression)) {
    if (!Expression) throw ArgumentNull("expression");
}

// Members are initialised in the order of their declaration, so Present rejects a null type before
// GetExtensionMethods is called with it.
ReferenceType::ReferenceType(std::string name, Expressions::Type type)
    : Name(NotBlank(std::move(name))),
      Type(Present(type)),
      ExtensionMethods(ReflectionExtensions::GetExtensionMethods(type)) {}

// Present is needed here too, because the name is read from the type before the other constructor
// can check it.
ReferenceType::ReferenceType(Expressions::Type type) : ReferenceType(Present(type)->Name, type) {}

List<ReferenceType> LanguageConstants::PrimitiveTypes() {
    return ByOwnNames<Object, bool, char16_t, std::string, std::int8_t, std::uint8_t, std::int16_t, std::uint16_t,
                      std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, Decimal, DateTime,
                      TimeSpan, Guid>();
}

// Second names for some of the types in PrimitiveTypes; others, such as float and the unsigned
// 32-bit integer, have none here.
List<ReferenceType> LanguageConstants::PrimitiveTypeAliases() {
    return {Alias<Object>("object"),     Alias<std::string>("string"), Alias<char16_t>("char"),
            Alias<bool>("bool"),         Alias<std::uint8_t>("byte"),  Alias<std::int32_t>("int"),
            Alias<std::int64_t>("long"), Alias<double>("double"),      Alias<Decimal>("decimal")};
}

List<ReferenceType> LanguageConstants::CommonTypes() {
    return ByOwnNames<Math, Convert, Enumerable>();
}

List<Identifier> LanguageConstants::Literals() {
    // null has to be the shared node of NullLiteralExpression: PromoteExpression recognises the
    // literal by comparing nodes, so another empty constant would not pass for it.
    return {{"true", LiteExpression::Constant(true)},
            {"false", LiteExpression::Constant(false)},
            {"null", ParserConstants::NullLiteralExpression()}};
}

// Names must be stored and looked up under the same setting of CaseInsensitive; a change after
// names were added can hide them.
std::string ParserSettings::Key(const std::string& name) const {
    return CaseInsensitive ? Text::ToLower(name) : name;
}

Node ParserArguments::TryGetIdentifier(const std::string& name) {
    const Identifier* found = Settings.Identifiers.Find(Settings.Key(name));
    if (!found) return nullptr;
    // Notes the name as it was registered, so that with CaseInsensitive, X and x in one expression
    // count as one.
    UsedIdentifiers.insert(found->Name);
    return found->Expression;
}

Type ParserArguments::TryGetKnownType(const std::string& name) {
    const ReferenceType* found = Settings.KnownTypes.Find(Settings.Key(name));
    if (!found) return nullptr;
    UsedTypes.insert(found->Name);
    return found->Type;
}

} // namespace Tamberlis::Expressions
