/*
 * Fills in the descriptions through which expressions see the built-in types: names, type codes,
 * comparison, properties, methods and indexers. HostTypes::Edit gives the description of a C++
 * type to change, and the helpers here add members whose bodies are lambdas or existing functions.
 * DescribeBuiltInTypes runs the steps in order, and the order matters: DescribeConvert names its
 * functions after its target types, so the scalars, strings and times must have their names first.
 */
#include <cmath>
#include <limits>
#include <numbers>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Expressions/Host/Conversion.h"
#include "Scripts/Expressions/Host/Decimal.h"
#include "Scripts/Expressions/Host/Guid.h"
#include "Scripts/Expressions/Host/HostTypes.h"

namespace Tamberlis::Expressions {
namespace {

using Str = std::string;

/// A value type whose values are ordered.
template <class T>
HostType& Ordered(const char* name, TypeCode code = TypeCode::Object) {
    HostType& type = HostTypes::Edit(typeid(T));
    type.Name = name;
    type.Code = code;
    // String is the one exception here; Cast reads this flag to decide whether a type accepts a
    // missing value.
    type.IsValueType = code != TypeCode::String;
    // Gives 1, 0 or -1 using nothing but operator<: for 3 and 5 it is 0 - 1 = -1. Two values of
    // which neither is less, such as a not-a-number and any other number, count as 0.
    type.Compare = [](const Object& a, const Object& b) { return (b.As<T>() < a.As<T>()) - (a.As<T>() < b.As<T>()); };
    // Assigns the whole list, so callers must add their own methods after calling Ordered, and by
    // appending, or CompareTo is lost.
    type.Methods = {Instance("CompareTo", [](T a, T b) { return (b < a) - (a < b); })};
    return type;
}

void Append(List<MemberInfo>& members, const List<MemberInfo>& more) {
    members.insert(members.end(), more.begin(), more.end());
}

// Adds to an ordered type what the machine numbers share: their limits, reading from text and
// writing with a pattern.
template <class T>
void DescribeNumber(const char* name, TypeCode code) {
    HostType& type = Ordered<T>(name, code);
    // Uses lowest() because min() of a floating-point type is its smallest positive normal value,
    // not its most negative one.
    type.Properties = {Static("MinValue", [] { return std::numeric_limits<T>::lowest(); }),
                       Static("MaxValue", [] { return std::numeric_limits<T>::max(); })};
    Append(type.Methods, {Static("Parse", [](Str text) { return Parse<T>(text); }),
                          Instance("ToString", [](T number, Str pattern) { return FormatNumber(number, pattern); })});
}

void DescribeScalars() {
    HostTypes::Edit(typeid(Object)).Methods = {
        Instance("ToString", TextOf),
        Instance("Equals", [](const Object& a, const Object& b) { return a.Equals(b); }),
    };
    Ordered<bool>("Boolean", TypeCode::Boolean);
    // IsDigit accepts only '0' to '9', not the digits of other scripts.
    Ordered<char16_t>("Char", TypeCode::Char).Methods.push_back(Static("IsDigit", [](char16_t c) {
        return c >= '0' && c <= '9';
    }));
    DescribeNumber<std::int8_t>("SByte", TypeCode::SByte);
    DescribeNumber<std::uint8_t>("Byte", TypeCode::Byte);
    DescribeNumber<std::int16_t>("Int16", TypeCode::Int16);
    DescribeNumber<std::uint16_t>("UInt16", TypeCode::UInt16);
    DescribeNumber<std::int32_t>("Int32", TypeCode::Int32);
    DescribeNumber<std::uint32_t>("UInt32", TypeCode::UInt32);
    DescribeNumber<std::int64_t>("Int64", TypeCode::Int64);
    DescribeNumber<std::uint64_t>("UInt64", TypeCode::UInt64);
    DescribeNumber<float>("Single", TypeCode::Single);
    DescribeNumber<double>("Double", TypeCode::Double);
    // Goes through Ordered rather than DescribeNumber, so Decimal gets CompareTo and Zero but no
    // limits, Parse or pattern.
    Ordered<Decimal>("Decimal", TypeCode::Decimal).Properties = {Static("Zero", [] { return Decimal(); })};

    // Without a code argument the type keeps TypeCode::Object, for which ChangeType makes no
    // conversion; Parse is the way from a text to a Guid.
    HostType& guid = Ordered<Guid>("Guid");
    guid.Properties = {Static("Empty", [] { return Guid(); })};
    guid.Methods.push_back(Static("Parse", Guid::Parse));
}

// The find call gives an offset in bytes, while expressions count characters as Text::Length does,
// so the index is the length of the text before the match. An empty piece is found at 0, and a
// missing one gives -1.
int IndexOf(const Str& text, const Str& piece) {
    const auto at = text.find(piece);
    return at == Str::npos ? -1 : Text::Length(text.substr(0, at));
}

// Checks the index before converting, as reading past the end of the UTF-16 text would be
// undefined; an index equal to the length is already out of range. Each call converts the whole
// text, so a loop over a long text costs its length every time.
char16_t CharacterAt(const Str& text, int index) {
    if (index < 0 || index >= Text::Length(text)) throw IndexOutOfRange();
    return Text::ToUtf16(text)[index];
}

void DescribeString() {
    HostType& type = Ordered<Str>("String", TypeCode::String);
    type.Properties = {Static("Empty", [] { return Str(); }),
                       Instance("Length", [](Str s) { return Text::Length(s); })};
    type.Indexers = {Instance("Chars", CharacterAt)};
    // Entries that share a name are overloads, told apart here by their number of parameters.
    // IsNullOrEmpty and Concat take any object and go through TextOf, so Concat of "n" and 5 gives
    // "n5".
    Append(type.Methods,
           {
               Instance("Contains", [](Str s, Str piece) { return Text::Contains(s, piece); }),
               Instance("StartsWith", [](Str s, Str piece) { return s.starts_with(piece); }),
               Instance("EndsWith", [](Str s, Str piece) { return s.ends_with(piece); }),
               Instance("IndexOf", IndexOf),
               Instance("Substring", [](Str s, int start) { return Text::Substring(s, start); }),
               Instance("Substring", [](Str s, int start, int length) { return Text::Substring(s, start, length); }),
               Instance("Replace", [](Str s, Str from, Str to) { return Text::Replace(s, from, to); }),
               Instance("Trim", [](Str s) { return Text::Trim(s); }),
               Instance("ToLower", [](Str s) { return Text::ToLower(s); }),
               Instance("ToUpper", [](Str s) { return Text::ToUpper(s); }),
               Static("IsNullOrEmpty", [](Object s) { return TextOf(s).empty(); }),
               Static("Concat", [](Object a, Object b) { return TextOf(a) + TextOf(b); }),
               Static("Format", [](Str form, Object a) { return Format(form, a); }),
               Static("Format", [](Str form, Object a, Object b) { return Format(form, a, b); }),
           });
}

// Describes spans before times. Members such as Now and FromDays are registered as the functions
// themselves, so the clock is not read while the description is built.
void DescribeTime() {
    HostType& span = Ordered<TimeSpan>("TimeSpan");
    span.Properties = {
        Static("Zero", [] { return TimeSpan(); }),
        Instance("Days", [](TimeSpan t) { return t.Days(); }),
        Instance("Hours", [](TimeSpan t) { return t.Hours(); }),
        Instance("Minutes", [](TimeSpan t) { return t.Minutes(); }),
        Instance("TotalDays", [](TimeSpan t) { return t.TotalDays(); }),
        Instance("TotalSeconds", [](TimeSpan t) { return t.TotalSeconds(); }),
    };
    Append(span.Methods, {Static("FromDays", TimeSpan::FromDays), Static("FromHours", TimeSpan::FromHours),
                          Static("FromSeconds", TimeSpan::FromSeconds)});

    HostType& time = Ordered<DateTime>("DateTime", TypeCode::DateTime);
    time.Properties = {
        Static("Now", Clock::Now),
        Static("Today", Clock::Today),
        Instance("Date", [](DateTime t) { return t.Date(); }),
        Instance("Year", [](DateTime t) { return t.Year(); }),
        Instance("Month", [](DateTime t) { return t.Month(); }),
        Instance("Day", [](DateTime t) { return t.Day(); }),
        Instance("Hour", [](DateTime t) { return t.Hour(); }),
        Instance("Minute", [](DateTime t) { return t.Minute(); }),
    };
    Append(time.Methods, {
                             Static("DaysInMonth", DateTime::DaysInMonth),
                             Instance("AddDays", [](DateTime t, double days) { return t.AddDays(days); }),
                             Instance("AddMonths", [](DateTime t, int months) { return t.AddMonths(months); }),
                             Instance("Subtract", [](DateTime t, DateTime earlier) { return t - earlier; }),
                             Instance("ToString", [](DateTime t, Str pattern) { return t.ToString(pattern); }),
                         });
}

// Marks a type that serves only to carry static functions, and returns its description so that the
// caller can fill it.
HostType& Holder(std::type_index tag) {
    HostType& type = HostTypes::Edit(tag);
    type.IsStaticHolder = true;
    return type;
}

// The lowest value of a signed integer type has no positive counterpart: for 32 bits, -2147483648
// would need 2147483648, one more than the maximum. Negating it would be undefined, hence the
// exception. Floating-point types are symmetric and skip the check.
template <class T>
T Absolute(T number) {
    if (std::is_integral_v<T> && number == std::numeric_limits<T>::lowest()) throw OverflowError();
    return number < 0 ? -number : number;
}

// Expands each of the three functions once for every type, so the four types that DescribeMath
// passes give twelve entries.
template <class... Numbers>
List<MemberInfo> MathOverloads() {
    return {Static("Abs", Absolute<Numbers>)..., Static("Max", [](Numbers a, Numbers b) { return std::max(a, b); })...,
            Static("Min", [](Numbers a, Numbers b) { return std::min(a, b); })...};
}

void DescribeMath() {
    HostType& type = Holder(typeid(Math));
    type.Properties = {Static("PI", [] { return std::numbers::pi; }), Static("E", [] { return std::numbers::e; })};
    type.Methods = MathOverloads<std::int32_t, std::int64_t, float, double>();
    Append(type.Methods, {
                             Static("Ceiling", [](double x) { return std::ceil(x); }),
                             Static("Floor", [](double x) { return std::floor(x); }),
                             Static("Pow", [](double x, double y) { return std::pow(x, y); }),
                             Static("Sign", [](double x) { return (x > 0) - (x < 0); }),
                             Static("Sqrt", [](double x) { return std::sqrt(x); }),
                             Static("Round", [](double x, int decimals) { return Round(x, decimals); }),
                         });
    // Gives Round's second parameter the default 0, so that a call may leave it out. It finds
    // Round as the last method, so Round has to stay at the end of the list above.
    type.Methods.back().Parameters[1].DefaultValue = Object(0);
}

// Makes one function per target, named from the target's description: for std::int32_t it is
// "ToInt32". Each accepts any object and leaves rounding, range checks and failures to ChangeType.
template <class... Targets>
void DescribeConvert() {
    Holder(typeid(Convert)).Methods = {Static("To" + HostTypes::Of<Targets>()->Name, [](const Object& value) {
        return ChangeType(value, HostTypes::Of<Targets>()).template As<Targets>();
    })...};
}

// Turns any sequence value into a list by asking the description of its own type. A missing
// sequence is reported here, so the functions built on this need no check of their own.
List<Object> ItemsOf(const Object& sequence) {
    if (!sequence.HasValue()) throw ArgumentNull("source");
    return HostTypes::OfValue(sequence)->Items(sequence);
}

// Adds up in long double and converts only at the end, so a partial sum may exceed the range of T.
// The total may not: for int, 2000000000 twice gives 4000000000, above 2147483647, and ChangeType
// throws OverflowError. An empty sequence gives 0.
template <class T>
T Sum(const Object& sequence) {
    long double sum = 0;
    for (const Object& item : ItemsOf(sequence)) sum += item.As<T>();
    return ChangeType(static_cast<double>(sum), HostTypes::Of<T>()).template As<T>();
}

/// A function of a sequence of `item`; where it takes or gives any object, that is an item too.
MemberInfo OverSequence(Type item, MemberInfo function) {
    // Puts the item type in place of Object and leaves other types alone. Contains, declared on
    // two objects, ends up taking a sequence of the item and one item, and still returns a bool;
    // the result of First becomes the item type.
    const auto narrow = [item](Type& type) { type = type == HostTypes::Of<Object>() ? item : type; };
    narrow(function.ResultType);
    for (ParameterInfo& parameter : function.Parameters) narrow(parameter.ParameterType);
    // Replaces what the loop has just set for the first parameter, which is the sequence and not
    // an item.
    function.Parameters[0].ParameterType = HostTypes::SequenceOf(item);
    function.IsExtension = true;
    return function;
}

void DescribeEnumerable() {
    // Stands for whatever item type a call has, so one entry serves every sequence. Sum is instead
    // listed once for each item type it supports.
    const Type T = HostTypes::GenericParameter("TSource");
    Holder(typeid(Enumerable)).Methods = {
        OverSequence(T, Static("Any", [](Object s) { return !ItemsOf(s).empty(); })),
        OverSequence(T, Static("Contains", [](Object s, Object item) { return ItemsOf(s).Contains(item); })),
        OverSequence(T, Static("Count", [](Object s) { return ItemsOf(s).Count(); })),
        OverSequence(T, Static("ElementAt", [](Object s, int index) { return ItemsOf(s)[index]; })),
        OverSequence(T, Static("First", [](Object s) { return ItemsOf(s).front(); })),
        OverSequence(T, Static("Last", [](Object s) { return ItemsOf(s).back(); })),
        OverSequence(HostTypes::Of<int>(), Static("Sum", Sum<int>)),
        OverSequence(HostTypes::Of<double>(), Static("Sum", Sum<double>)),
    };
}

} // namespace

// Each method list is assigned before anything is appended to it, so a second run on the same
// descriptions rebuilds the lists rather than doubling them.
void DescribeBuiltInTypes() {
    DescribeScalars();
    DescribeString();
    DescribeTime();
    DescribeMath();
    // Only the types listed here get a conversion function. One that is added must be described by
    // the steps above and have a type code that ChangeType can convert to.
    DescribeConvert<bool, char16_t, std::uint8_t, std::int32_t, std::uint32_t, std::int64_t, float, double, Decimal,
                    DateTime, Str>();
    DescribeEnumerable();
}

} // namespace Tamberlis::Expressions
