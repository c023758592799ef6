/*
 * Tells the expression interpreter which names a data set offers and which types they have.
 * InterpreterOver registers a reader for each member, and TypeOfMember picks its type. For a bound
 * list or nested data set, TypeOf fills in a host type from the present value, which leads back to
 * TypeOfMember or TypeOf for what lies inside.
 */
#include "Scripts/Core/UIBind/DataSetNames.h"

#include <set>

#include "Platform/Base/RunState.h"
#include "Scripts/Core/UIBind/IUIBindArrayData.h"

namespace Tamberlis::inline UIBind {
namespace {

using Expressions::HostType;
using Expressions::HostTypes;
using Expressions::Instance;
using Expressions::Type;
using AnyList = Ref<IUIBindArrayData>;

struct Described {
    std::set<std::type_index> Classes;
};

Type TypeOfMember(const DataSet& dataSet, const std::string& key);

void DescribeDataSet(HostType& type, const DataSet& sample) {
    for (const std::string& key : sample.Keys()) {
        // Captures the key and not the sample, because the property serves every instance of the
        // class.
        auto property = Instance(key, [key](Ref<DataSet> dataSet) { return dataSet->Get(key); });
        property.ResultType = TypeOfMember(sample, key);
        type.Properties.push_back(property);
    }
}

List<Object> ItemsOf(const Object& value) {
    List<Object> items;
    for (const auto list = value.As<AnyList>(); items.Count() < list->Count();)
        items.push_back(list->Item(items.Count()));
    return items;
}

Type TypeOf(const Object& value);

void DescribeList(HostType& type, const IUIBindArrayData& sample) {
    // A new element gives the type, so an empty list can be described too.
    const Type element = TypeOf(sample.NewElement());
    type.Interfaces = {HostTypes::SequenceOf(element)};
    type.Items = ItemsOf;
    type.Properties = {Instance("Count", [](AnyList list) { return list->Count(); })};
    type.Indexers = {Instance("Item", [](AnyList list, int index) { return list->Item(index); })};
    type.Indexers[0].ResultType = element;
}

/// The type of a data set or bound list, described from this one when it is the first of its class.
Type TypeOf(const Object& value) {
    HostType& type = HostTypes::Edit(value.Type());
    // Entered before it is described, so a class that holds its own kind meets the existing entry
    // and the recursion ends.
    if (!RunState<Described>().Classes.insert(value.Type()).second) return &type;
    if (value.Is<AnyList>())
        DescribeList(type, *value.As<AnyList>());
    else
        DescribeDataSet(type, *value.As<Ref<DataSet>>());
    return &type;
}

Type TypeOfMember(const DataSet& dataSet, const std::string& key) {
    const Object value = dataSet.Get(key);
    const std::type_index declared = dataSet.GetType(key);
    // A member declared as Object may hold another kind of value later, so it is not typed by what
    // it holds now.
    const bool hasMembers = declared != typeid(Object) && (value.Is<AnyList>() || value.Is<Ref<DataSet>>());
    return hasMembers ? TypeOf(value) : HostTypes::Of(declared);
}

} // namespace

Expressions::Interpreter InterpreterOver(DataSet& dataSet) {
    Expressions::Interpreter interpreter;
    for (const std::string& key : dataSet.Keys()) {
        const auto read = [source = Handle(&dataSet), key] { return source->Get(key); };
        interpreter.SetExpression(key, Expressions::LiteExpression::Property(read, TypeOfMember(dataSet, key)));
    }
    return interpreter;
}

} // namespace Tamberlis::inline UIBind
