#pragma once

#include "Platform/Base/List.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::inline UIBind {

class BaseUIBindArray;

/// A bound list without its element type: the view models behind one list on the screen.
///
/// It copies values into elements of its own, so that the widgets of an item stay bound to one element for as long as
/// the item exists. Every change of length is told to the container that shows it.
class IUIBindArrayData : public Shareable {
public:
    int Count() const { return elements.Count(); }
    /// Throws ArgumentOutOfRange.
    Ref<UIDataSet> Item(int index) const;

    void Resize(int size);
    void Clear() { Resize(0); }
    /// Takes the source's length and copies each of its elements' members.
    void RefreshData(const List<Ref<UIDataSet>>& source);
    /// Like Insert, this needs a container that can grow and shrink.
    void RemoveAt(int index);

    /// Throws while another container shows the list.
    void BindUIArray(BaseUIBindArray& array);
    void UnbindUIArray(BaseUIBindArray&) { bindArray = nullptr; }

    /// An empty element that is not in the list.
    virtual Ref<UIDataSet> NewElement() const = 0;

protected:
    void ResizeArray(int size);
    void NotifyUIBindArrayAdjustArrayLength();
    void InsertElement(int index, Ref<UIDataSet> element);

    List<Ref<UIDataSet>> elements;

private:
    BaseUIBindArray& EditableContainer() const;

    Handle<BaseUIBindArray> bindArray;
};

} // namespace Tamberlis::inline UIBind
