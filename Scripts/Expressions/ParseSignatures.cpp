/*
 * Builds the tables of operand types that operators accept, and converts operands to the best
 * entry. Each signature is posed as a method on a host interface, which makes the choice of an
 * operator ordinary overload resolution: PrepareOperandArguments looks up "F" with the operands as
 * arguments and takes them back promoted. For an Int32 and a Double, the pair of Double wins and
 * the Int32 is converted.
 */
#include "Scripts/Expressions/ParseSignatures.h"

#include <cstdint>

#include "Platform/Base/DateTime.h"
#include "Platform/Base/RunState.h"
#include "Scripts/Expressions/Host/Decimal.h"
#include "Scripts/Expressions/Overloads.h"
#include "Scripts/Expressions/TypeUtils.h"

namespace Tamberlis::Expressions {
namespace {

using Signatures = List<List<Type>>;

template <class... Types>
Signatures Pairs() {
    return {List<Type>{HostTypes::Of<Types>(), HostTypes::Of<Types>()}...};
}

template <class... Types>
Signatures Singles() {
    return {List<Type>{HostTypes::Of<Types>()}...};
}

MemberInfo Describe(const List<Type>& operands, bool nullable) {
    MemberInfo signature{"F"};
    for (const Type operand : operands)
        signature.Parameters.push_back({nullable ? HostTypes::Nullable(operand) : operand});
    return signature;
}

/// The signatures, and after them their nullable forms.
Type Table(const Signatures& signatures, List<Type> extended = {}) {
    HostType& table = HostTypes::Add("Signatures");
    table.IsInterface = true;
    table.Interfaces = std::move(extended);
    for (const bool nullable : {false, true}) {
        for (const auto& operands : signatures) {
            // A reference type such as string has no separate nullable form, so its signature is
            // listed once. The first operand decides for the whole signature.
            if (!nullable || operands[0]->IsValueType) table.Methods.push_back(Describe(operands, nullable));
        }
    }
    return &table;
}

/// No signature is best for a UInt64 and a signed integer, so a constant that fits becomes a UInt64 beforehand.
void MatchUnsigned(Node& constant, const Node& other) {
    if (TypeUtils::KindOf(other->Type) != TypeCode::UInt64 || constant->ExpressionType != ExpressionType::Constant)
        return;
    // With a UInt64 x, the 5 in x + 5 becomes a UInt64 and the pair of UInt64 fits exactly. A
    // negative constant has no UInt64 value and is left alone.
    if (TypeUtils::IsSignedIntegralType(constant->Type) && !constant->Value.ToString().starts_with('-')) {
        constant = LiteExpression::Convert(constant, HostTypes::Of<std::uint64_t>());
    }
}

} // namespace

// Members are initialised in the order of their declaration, so a table must be declared after
// those that it extends, or it would copy a pointer that is not set yet. Subtraction extends
// addition to get DateTime - TimeSpan: its own pair of DateTime does not take a TimeSpan, and the
// search moves on to the additions.
ParseSignatures::ParseSignatures()
    : ILogicalSignatures(Table(Pairs<bool>())),
      IArithmeticSignatures(
          Table(Pairs<std::int32_t, std::uint32_t, std::int64_t, std::uint64_t, float, double, Decimal>())),
      IRelationalSignatures(Table(Pairs<std::string, char16_t, DateTime, TimeSpan>(), {IArithmeticSignatures})),
      IEqualitySignatures(Table(Pairs<bool>(), {IRelationalSignatures, IArithmeticSignatures})),
      IAddSignatures(Table({{HostTypes::Of<DateTime>(), HostTypes::Of<TimeSpan>()}, Pairs<TimeSpan>()[0]},
                           {IArithmeticSignatures})),
      ISubtractSignatures(Table(Pairs<DateTime>(), {IAddSignatures, IArithmeticSignatures})),
      INegationSignatures(Table(Singles<std::int32_t, std::int64_t, float, double, Decimal>())),
      INotSignatures(Table(Singles<bool>())) {}

const ParseSignatures& ParseSignatures::Tables() {
    return RunState<ParseSignatures>();
}

List<Node> PrepareOperandArguments(Type table, List<Node> operands) {
    const auto best = MemberLookup().FindMethods(table, "F", false, operands);
    return best ? best->PromotedParameters : operands;
}

void CheckAndPromoteOperands(Type table, Node& left, Node& right) {
    // At most one of these calls changes anything: it needs a signed constant on one side and a
    // UInt64 on the other, and after it both are UInt64.
    MatchUnsigned(left, right);
    MatchUnsigned(right, left);
    const List<Node> promoted = PrepareOperandArguments(table, {left, right});
    left = promoted[0];
    right = promoted[1];
}

} // namespace Tamberlis::Expressions
