/*
 * Evaluates short texts and compares each outcome, written as a type name and a value, with the
 * expected one. Tables of cases go through Expect to Outcome, which also turns failures into text,
 * so that results and errors are checked the same way. Later tests try deep nesting, long chains
 * and random input, where evaluation has to end in a value or a failure.
 */
#include <gmock/gmock.h>

#include "Platform/Base/Random.h"
#include "Platform/Base/Text.h"
#include "Scripts/Expressions/Errors.h"
#include "Scripts/Expressions/Host/Conversion.h"
#include "Scripts/Expressions/Interpreter.h"
#include "Scripts/Expressions/ReflectionExtensions.h"

namespace Tamberlis::Expressions {
namespace {

using Cases = std::initializer_list<std::pair<const char*, const char*>>;

struct Expression : testing::Test {
    Expression() {
        // A property carries its own static type, so a name can be an int? whether it holds 1 or
        // nothing. Its getter runs only when the name is read.
        const auto typed = [](Object value, Type type) {
            return LiteExpression::Property([value] { return value; }, type);
        };
        interpreter.SetVariable("a", true).SetVariable("x", 5).SetVariable("s", " 午饭 ");
        interpreter.SetVariable("u", std::uint64_t{1}).SetVariable("h", std::int16_t{3});
        interpreter.SetExpression("n", typed(1, HostTypes::Of<std::optional<int>>()));
        interpreter.SetExpression("m", typed(std::int64_t{1}, HostTypes::Of<std::optional<std::int64_t>>()));
        interpreter.SetExpression("gone", typed({}, HostTypes::Of<std::optional<int>>()));
        interpreter.SetExpression("blank", typed({}, HostTypes::Of<std::string>()));
        // Reading trap throws, so a case that names it and still gives a value proves that the
        // operand was not evaluated.
        interpreter.SetExpression(
            "trap", LiteExpression::Property([]() -> Object { throw Failure("read"); }, HostTypes::Of<int>()));
        interpreter.SetVariable("arr", New<HostArray>(HostTypes::Of<int>(), List<Object>{1, 2, 3}));
        // The last list gives the dimensions. Rows come one after another, so grid[1, 0] is the
        // third element, 3.
        interpreter.SetVariable("grid",
                                New<HostArray>(HostTypes::Of<int>(), List<Object>{1, 2, 3, 4}, List<int>{2, 2}));
        interpreter.SetFunction("twice", [](double value) { return value * 2; });
    }

    /// "Type value", or the failure's message or kind.
    std::string Outcome(const std::string& text) const {
        // A text that cannot be parsed gives its message, a value that fails gives only the kind.
        // Other exceptions are let through and fail the test.
        try {
            const Object value = interpreter.Eval(text);
            return value.HasValue() ? HostTypes::OfValue(value)->Name + " " + TextOf(value) : "none";
        } catch (const ParseException& failure) {
            return failure.what();
        } catch (const Failure& failure) {
            return TypeName(typeid(failure));
        }
    }
    void Expect(Cases cases) const {
        for (const auto& [text, outcome] : cases) EXPECT_EQ(Outcome(text), outcome) << text;
    }

    Interpreter interpreter;
};

TEST_F(Expression, LiteralsTakeTheSmallestFittingType) {
    // Integers take the first of Int32, UInt32, Int64 and UInt64 that holds them: 2147483648 is
    // one past Int32. A minus sign belongs to the literal, or -2147483648 would be no Int32. In
    // 5.ToString() the dot starts a member, since no digit follows it.
    Expect({{"2147483648", "UInt32 2147483648"},
            {"-2147483648", "Int32 -2147483648"},
            {"4294967296", "Int64 4294967296"},
            {"9223372036854775808", "UInt64 9223372036854775808"},
            {"1.5e3", "Double 1500"},
            {"1e-2f", "Single 0.01"},
            {"25.0e-1m", "Decimal 2.5"},
            {".5", "Double 0.5"},
            {R"('\'')", "Char '"},
            {R"("a\"\\")", R"(String a"\)"},
            {"5.ToString()", "String 5"},
            {"", "none"}});
}

TEST_F(Expression, OperatorsKeepTheirPrecedenceAndPromoteTheirOperands) {
    // Without reading trap, a ? 1 : trap / 2.5 still yields a Double, the type common to both
    // branches. Small integers such as h are promoted to Int32 first. (byte)300 keeps 300 - 256 =
    // 44. A cast takes in the whole sum after it: (int)1.5 + 1.5 casts 3, not the first 1.5 alone.
    Expect({{"1 + 2 * 3", "Int32 7"},
            {"10 - 4 - 3", "Int32 3"},
            {"2147483647 + 1", "Int32 -2147483648"},
            {"-7 / 2", "Int32 -3"},
            {"7.5 % 2", "Double 1.5"},
            {"x + 2147483648", "Int64 2147483653"},
            {"1.5f * x", "Single 7.5"},
            {"false && trap > 0", "Boolean False"},
            {"a ? 1 : trap / 2.5", "Double 1"},
            {"a & 1 == 1", "Boolean True"},
            {"a ^ true | false", "Boolean False"},
            {"-h + 1", "Int32 -2"},
            {"(h & h) + 1", "Int32 4"},
            {"u == 1", "Boolean True"},
            {"u + 1", "UInt64 2"},
            {"2.5m > 2", "Boolean True"},
            {"s + blank", "String  午饭 "},
            {"(byte)300", "Byte 44"},
            {"(byte)-1.5", "Byte 255"},
            {"(int)1.5 + 1.5", "Int32 3"}});
}

TEST_F(Expression, NullablesCompareByTheirValues) {
    // An empty value equals null, but an ordering with an empty side is false, even gone >= null.
    Expect({{"n == m", "Boolean True"},
            {"a == null", "Boolean False"},
            {"gone == null", "Boolean True"},
            {"gone < 1", "Boolean False"},
            {"1 >= gone", "Boolean False"},
            {"null < x", "Boolean False"},
            {"x <= null", "Boolean False"},
            {"null > n", "Boolean False"},
            {"gone >= null", "Boolean False"},
            {"gone ?? 7", "Int32 7"},
            {"n.HasValue && n.Value >= 1", "Boolean True"},
            {"blank?.Trim()", "none"}});
}

TEST_F(Expression, MembersAreFoundAndOverloadsChosen) {
    // Round takes 2.5 to the even neighbour 2. Text is indexed by character, not byte, so s[1] is
    // the first sign after the blank. A month after January 31 is the last day of February, 29 in
    // 2024.
    Expect({{"Math.Max(1, 2)", "Int32 2"},
            {"Math.Max(1, 2.5)", "Double 2.5"},
            {"Math.Round(2.5)", "Double 2"},
            {"s.Trim().Length", "Int32 2"},
            {"s[1]", "Char 午"},
            {"grid[1, 0] + arr[2]", "Int32 6"},
            {"Enumerable.Last(arr) + Enumerable.Sum(arr)", "Int32 9"},
            {R"(Convert.ToInt32("12") + int.Parse("1"))", "Int32 13"},
            {"twice.Invoke(x)", "Double 10"},
            {R"(Convert.ToDateTime("2024/1/31").AddMonths(1).Day)", "Int32 29"}});
}

TEST_F(Expression, MistakesInTheTextAreNamedWithTheirPlace) {
    // Positions count characters from 0: in the case with 午, the # stands at 4, though it would be
    // at 6 in UTF-8 bytes. An error found only after an operand was read points behind it, such as
    // index 9 for the nine characters of 1 || true.
    Expect({{"Math.Foo()", "No applicable method 'Foo' exists in type 'Math' (at index 5)."},
            {"(1 + 2", "')' or operator expected (at index 6)."},
            {"1e+", "Digit expected (at index 3)."},
            {"a = 1", "Syntax error (at index 2)."},
            {"\"午\" # 1", "Syntax error '#' (at index 4)."},
            {"1 + foo", "Unknown identifier 'foo' (at index 4)."},
            {"''", "Unterminated string literal (at index 2)."},
            {"1 || true", "Invalid Operation (at index 9)."},
            {"twice(1)", "No applicable method exists in type 'Not Allowed' (at index 0)."},
            {"s?.Length", "Neither of the types 'null' and 'Int32' converts to the other (at index 9)."},
            {"(string?)x", "Type 'String' has no nullable form (at index 1)."},
            {"String.Concat(1, int)", "'.' or '(' expected (at index 20)."},
            {"(x + int)", "'.' or '(' expected (at index 8)."},
            {"arr[1.5]", "Array index must be an integer expression (at index 3)."},
            {"18446744073709551616", "Invalid integer literal '18446744073709551616' (at index 0)."}});
}

TEST_F(Expression, BadValuesFailWithoutACrash) {
    // -2147483648 % -1 needs its own check, as the quotient 2147483648 does not fit into Int32 and
    // the native operation is undefined.
    Expect({{"1 / 0", "Failure"},
            {"-2147483648 % -1", "OverflowError"},
            {"s + 1", "InvalidCast"},
            {"(int)a", "InvalidCast"},
            {"arr[3]", "IndexOutOfRange"},
            {"blank.Length", "NullReference"},
            {"-u", "Failure"}});
    // The replacement below joins the repeated s?.Trim()?. into a single chain,
    // s?.Trim()?.Trim()?. and so on; the other steps have nothing to replace.
    for (const char* step : {"(", "!", "-", "Math.Abs(", "a?1:", "s?.Trim()?."}) {
        const std::string text = Text::Join(std::vector<std::string>(5000, step), "");
        EXPECT_THAT(Outcome(Text::Replace(text, "?.s?.", "?.")), testing::HasSubstr("nested too deeply")) << step;
    }
}

TEST_F(Expression, LongFlatChainsAreNotNesting) {
    const auto chain = [](int count, const std::string& step, const std::string& last) {
        return Text::Join(std::vector<std::string>(count, step), "") + last;
    };
    EXPECT_EQ(Outcome(chain(1'000, "1+", "1")), "Int32 1001");
    // Taken from the left: 10 - 999 * 10 - 5 = -9985.
    EXPECT_EQ(Outcome(chain(1'000, "x*2-", "x")), "Int32 -9985");
    EXPECT_EQ(Outcome(chain(1'000, "false||", "a")), "Boolean True");
    EXPECT_EQ(Outcome(chain(1'000, "a&&", "trap>0")), "Failure");
    EXPECT_EQ(Outcome(chain(100, "(1+", "1") + std::string(100, ')')), "Int32 101");

    // Far longer than a text may be: evaluating and freeing it must not recurse once for each link.
    Node sum = LiteExpression::Constant(0);
    for (int link = 0; link < 200'000; ++link)
        sum = LiteExpression::Binary(ExpressionType::Add, sum, LiteExpression::Constant(1));
    EXPECT_EQ(Interpreter::Run(sum), Object(200'000));
    sum = nullptr;
}

TEST_F(Expression, RandomTokensGiveAValueOrAFailure) {
    const auto tokens = Text::Split(
        "a x s u h n m gone blank arr grid null int (int) (byte) (decimal) (long?) (object) (char) ( ) [ ] , . ?. ?? ? "
        ": "
        "+ - * / % & | ^ && || ! == < 0 -1 1e308 2.5m 'c' \"7\" int.MinValue Math.Abs( Math.Round( "
        "Enumerable.First( Enumerable.Contains( Convert.ToChar( .ToString() .Value .Substring(",
        ' ');
    for (int round = 0; round < 6000; ++round) {
        std::string text;
        for (int count = Random::Range(1, 7); count > 0; --count)
            text += tokens[Random::Range(0, tokens.Count())] + " ";
        // The result is ignored: the test fails only if Outcome crashes or lets another exception
        // out.
        Outcome(text);
    }
}

TEST(ExpressionNames, FollowTheOptions) {
    EXPECT_THROW(Interpreter(InterpreterOptions::None).Parse("true"), UnknownIdentifierException);
    EXPECT_THROW(Interpreter().SetVariable("typeof", 1), InvalidOperation);
    EXPECT_THROW(Interpreter().SetVariable(" ", 1), ArgumentNull);

    Interpreter lenient(InterpreterOptions::DefaultCaseInsensitive);
    EXPECT_EQ(lenient.Eval("TRUE ? math.abs(-2) : 0", HostTypes::Of<double>()).As<double>(), 2);
    // A and a are one name here, the member b and the words inside quotes are no identifiers, and
    // As is a keyword. The count of 2 is the type Int and the known name true.
    const auto found = lenient.DetectIdentifiers(R"(a.b + c("d e", 'f') + A + As + Int.MaxValue + true)");
    EXPECT_THAT(found.UnknownIdentifiers, testing::ElementsAre("a", "c"));
    EXPECT_EQ(found.Types.Count() + found.Identifiers.Count(), 2);

    const Type function = HostTypes::OfValue(FunctionValue([](int) { return true; }));
    EXPECT_EQ(ReflectionExtensions::GetDelegateInfo(function, {"count"}).Parameters[0].Type, HostTypes::Of<int>());
}

} // namespace
} // namespace Tamberlis::Expressions
