/*
 * Holds the language's message texts as string constants, some with numbered placeholders. Code
 * that raises a failure first fills in the text's own placeholders; ParseException then sets the
 * finished text into Format, which adds the position. Arguments are matched by number, so
 * renumbering a placeholder means changing every call that fills that text.
 */
#pragma once

namespace Tamberlis::Expressions {

/// The texts of the language's failures; {0} and {1} take names and types.
struct ErrorMessages {
    // The frame around a finished message: {0} is that message and {1} the position. "Expression
    // expected" at position 4 becomes "Expression expected (at index 4).", which is why the other
    // texts here end without a full stop.
    static constexpr auto Format = "{0} (at index {1}).";
    static constexpr auto SyntaxError = "Syntax error";
    // Begins like SyntaxError but needs one argument, the offending character.
    static constexpr auto InvalidCharacter = "Syntax error '{0}'";
    static constexpr auto UnterminatedStringLiteral = "Unterminated string literal";
    static constexpr auto DigitExpected = "Digit expected";
    static constexpr auto InvalidEscapeSequence = "Invalid character escape sequence";
    static constexpr auto InvalidCharacterLiteral = "Character literal must contain exactly one character";
    static constexpr auto InvalidIntegerLiteral = "Invalid integer literal '{0}'";
    static constexpr auto InvalidRealLiteral = "Invalid real literal '{0}'";
    static constexpr auto ExpressionExpected = "Expression expected";
    static constexpr auto IdentifierExpected = "Identifier expected";
    static constexpr auto OpenParenExpected = "'(' expected";
    static constexpr auto CloseParenOrOperatorExpected = "')' or operator expected";
    static constexpr auto CloseParenOrCommaExpected = "')' or ',' expected";
    static constexpr auto CloseBracketOrCommaExpected = "']' or ',' expected";
    static constexpr auto ColonExpected = "':' expected";
    static constexpr auto DotOrOpenParenExpected = "'.' or '(' expected";
    static constexpr auto TypeHasNoNullableForm = "Type '{0}' has no nullable form";
    static constexpr auto FirstExprMustBeBool = "The first expression must be of type 'Boolean'";
    static constexpr auto BothTypesConvertToOther = "Both of the types '{0}' and '{1}' convert to the other";
    static constexpr auto NeitherTypeConvertsToOther = "Neither of the types '{0}' and '{1}' converts to the other";
    // The order matters: {0} is the type that the value has and {1} the type it should become.
    // Swapped arguments would still format, but would report the opposite conversion.
    static constexpr auto CannotConvertValue = "A value of type '{0}' cannot be converted to type '{1}'";
    static constexpr auto InvalidOperation = "Invalid Operation";
    // Here the type is {0}, whereas in the two texts that follow {0} is the member's name and the
    // type moves to {1}.
    static constexpr auto InvalidMethodCall = "No applicable method exists in type '{0}'";
    static constexpr auto UnknownPropertyOrField = "No property or field '{0}' exists in type '{1}'";
    static constexpr auto AmbiguousMethodInvocation = "Ambiguous invocation of method '{0}' in type '{1}'";
    static constexpr auto InvalidIndex = "Array index must be an integer expression";
    static constexpr auto IncorrectNumberOfIndexes = "Incorrect number of indexes";
    static constexpr auto NoApplicableIndexer = "No applicable indexer exists in type '{0}'";
    static constexpr auto AmbiguousIndexerInvocation = "Ambiguous invocation of indexer in type '{0}'";
    static constexpr auto ArgsIncompatibleWithDelegate = "Argument list incompatible with delegate expression";
    static constexpr auto ArgsIncompatibleWithLambda = "Argument list incompatible with lambda expression";
    static constexpr auto ExpressionMustBeWritable = "Expression must be writable";
    static constexpr auto IncompatibleOperand = "Operator '{0}' incompatible with operand type '{1}'";
    // The one text here with three placeholders: the operator comes first, then the two operand
    // types.
    static constexpr auto IncompatibleOperands = "Operator '{0}' incompatible with operand types '{1}' and '{2}'";
    static constexpr auto NoApplicableConstructor = "No applicable constructor exists in type '{0}'";
    static constexpr auto TypeIdentifierExpected = "Type identifier expected";
    static constexpr auto TypeofRequiresAType = "The 'typeof' keyword requires a type as an argument";
    static constexpr auto TypeofRequiresOneArg = "The 'typeof' keyword requires 1 argument";
};

} // namespace Tamberlis::Expressions
