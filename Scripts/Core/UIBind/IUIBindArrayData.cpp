/*
 * Keeps a list of view models and tells the container that shows it about changes of length.
 * Resize and RefreshData settle the elements first and then pass on the new count; insertion and
 * removal change one position in both.
 */
#include "Scripts/Core/UIBind/IUIBindArrayData.h"

#include "Scripts/Core/UIBind/Containers.h"

namespace Tamberlis::inline UIBind {

Ref<UIDataSet> IUIBindArrayData::Item(int index) const {
    if (!elements.HasIndex(index)) throw ArgumentOutOfRange("index");
    return elements[index];
}

void IUIBindArrayData::Resize(int size) {
    ResizeArray(size);
    NotifyUIBindArrayAdjustArrayLength();
}

void IUIBindArrayData::RefreshData(const List<Ref<UIDataSet>>& source) {
    // Read first: the source may be this list's own elements in another order.
    List<List<DataSet::Pair>> values;
    // With elements [A, B] and source [B, A], copying at once would overwrite A before its values
    // reach B.
    for (const auto& element : source) values.push_back(element->Pairs());
    ResizeArray(values.Count());
    for (int index = 0; index < values.Count(); ++index) Item(index)->RefreshData(values[index]);
    NotifyUIBindArrayAdjustArrayLength();
}

void IUIBindArrayData::RemoveAt(int index) {
    // Asked for before any change, so a refusal leaves the list as it was.
    BaseUIBindArray& container = EditableContainer();
    // By position: the same element may stand in the list more than once.
    if (!elements.HasIndex(index)) throw ArgumentOutOfRange("index");
    elements.RemoveAt(index);
    container.RemoveAt(index);
}

void IUIBindArrayData::InsertElement(int index, Ref<UIDataSet> element) {
    BaseUIBindArray& container = EditableContainer();
    // Count() itself is allowed and appends.
    if (index < 0 || index > Count()) throw ArgumentOutOfRange("index");
    elements.Insert(index, std::move(element));
    container.InsertAt(index);
}

void IUIBindArrayData::BindUIArray(BaseUIBindArray& array) {
    // Binding the same container again is accepted.
    if (bindArray && bindArray.Get() != &array) throw Failure("重复绑定Array");
    bindArray = array;
}

void IUIBindArrayData::ResizeArray(int size) {
    if (size < 0) throw ArgumentOutOfRange("size");
    while (Count() < size) elements.push_back(NewElement());
    // Only shrinks: from 2 to 5 the loop has already added three elements, from 4 to 1 this drops
    // the last three.
    elements.resize(size);
}

void IUIBindArrayData::NotifyUIBindArrayAdjustArrayLength() {
    if (bindArray) bindArray->AdjustArrayLength(Count());
}

BaseUIBindArray& IUIBindArrayData::EditableContainer() const {
    if (bindArray->FixedLength()) throw NotSupported();
    return *bindArray;
}

} // namespace Tamberlis::inline UIBind
