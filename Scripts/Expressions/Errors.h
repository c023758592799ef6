/*
 * Defines the exceptions of the expression language and builds their messages. ExpressionException
 * is the root; ParseException adds a position, and the more specific kinds format their own text
 * and pass it up, keeping the names they were given as fields. A handler for a base kind must
 * therefore come after those for the kinds derived from it.
 */
#pragma once

#include <exception>
#include <string>

#include "Platform/Base/Format.h"
#include "Scripts/Expressions/ErrorMessages.h"

namespace Tamberlis::Expressions {

struct ExpressionException : Failure {
    explicit ExpressionException(const std::string& message = "", std::exception_ptr inner = nullptr)
        : Failure(message), Inner(std::move(inner)) {}

    // Null unless a cause was passed in, so test it before rethrowing: std::rethrow_exception
    // requires a non-null pointer.
    std::exception_ptr Inner;
};

/// A text that is no expression. Its message ends with the position, which counts UTF-16 units from 0.
struct ParseException : ExpressionException {
    // Expects a message whose own placeholders are already filled, since it goes in as an argument
    // of the frame.
    ParseException(const std::string& message, int position, std::exception_ptr inner = nullptr)
        : ExpressionException(Format(ErrorMessages::Format, message, position), std::move(inner)), Position(position) {}

    int Position;
};

struct UnknownIdentifierException : ParseException {
    // Formats twice: "foo" at 3 gives "Unknown identifier 'foo' (at index 3)."
    UnknownIdentifierException(const std::string& identifier, int position)
        : ParseException(Format("Unknown identifier '{0}'", identifier), position), Identifier(identifier) {}

    std::string Identifier;
};

struct NoApplicableMethodException : ParseException {
    NoApplicableMethodException(const std::string& method, const std::string& type, int position)
        : ParseException(Format("No applicable method '{0}' exists in type '{1}'", method, type), position),
          MethodName(method),
          MethodTypeName(type) {}

    std::string MethodName;
    std::string MethodTypeName;
};

// The grammar has no assignment, reflection or parameters, and so raises none of these three.

struct AssignmentOperatorDisabledException : ParseException {
    AssignmentOperatorDisabledException(const std::string& operatorString, int position)
        : ParseException(Format("Assignment operator '{0}' not allowed", operatorString), position),
          OperatorString(operatorString) {}

    std::string OperatorString;
};

struct ReflectionNotAllowedException : ParseException {
    ReflectionNotAllowedException() : ParseException("Reflection expression not allowed.", 0) {}
};

// Not a ParseException: it has no position, and a handler for ParseException does not catch it.
struct DuplicateParameterException : ExpressionException {
    explicit DuplicateParameterException(const std::string& identifier)
        : ExpressionException(Format("The parameter '{0}' was defined more than once", identifier)),
          Identifier(identifier) {}

    std::string Identifier;
};

// Returns the exception without throwing it, so the caller has to write the throw.
template <class... Args>
ParseException CreateParseException(int position, std::string_view format, const Args&... arguments) {
    return {Format(format, arguments...), position};
}

} // namespace Tamberlis::Expressions
