#pragma once

#include <functional>

#include "Scripts/Core/UIBind/IUIBindArrayData.h"

namespace Tamberlis::inline UIBind {

/// A bound list of the element view model T.
template <class T>
class UIBindArrayData : public IUIBindArrayData {
public:
    using IUIBindArrayData::RefreshData;
    using IUIBindArrayData::Resize;

    Ref<T> Item(int index) const { return std::static_pointer_cast<T>(IUIBindArrayData::Item(index)); }
    /// Copies the value's members into the element that is there.
    void SetItem(int index, const T& value) { Item(index)->RefreshData(value); }

    /// The elements as they are now.
    List<Ref<T>> Data() const {
        List<Ref<T>> all;
        for (int index = 0; index < Count(); ++index) all.push_back(Item(index));
        return all;
    }

    void RefreshData(const List<Ref<T>>& source) { RefreshData(List<Ref<UIDataSet>>(source.begin(), source.end())); }

    /// Hands every element, old or new, to the initializer before new items appear.
    void Resize(int size, const std::function<void(int, T&)>& initializer) {
        ResizeArray(size);
        for (int index = 0; index < size; ++index) initializer(index, *Item(index));
        NotifyUIBindArrayAdjustArrayLength();
    }

    /// Appends a copy of the item.
    void Add(const T& item) {
        ResizeArray(Count() + 1);
        SetItem(Count() - 1, item);
        NotifyUIBindArrayAdjustArrayLength();
    }

    /// Stores the item itself.
    void Insert(int index, Ref<T> item) { InsertElement(index, std::move(item)); }

    int IndexOf(const Ref<T>& item) const { return elements.IndexOf(item); }
    bool Contains(const Ref<T>& item) const { return IndexOf(item) >= 0; }
    bool Remove(const Ref<T>& item) {
        const int index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

private:
    Ref<UIDataSet> NewElement() const override { return New<T>(); }
};

/// A view model's member that is a bound list. The list is never replaced: a write copies into it, and is always
/// announced.
///
///     ListMember<ListRecordArrayElement> ListRecords{this, "ListRecords"};
template <class T>
class ListMember : public MemberBase {
public:
    using MemberBase::MemberBase;

    UIBindArrayData<T>* operator->() const { return list.get(); }
    UIBindArrayData<T>& operator*() const { return *list; }
    /// Throws ArgumentOutOfRange.
    T& operator[](int index) const { return *list->Item(index); }

    ListMember& operator=(const List<Ref<T>>& source) {
        list->RefreshData(source);
        owner.InvokePropertyChange(Name(), list);
        return *this;
    }

    std::type_index DeclaredType() const override { return typeid(Ref<UIBindArrayData<T>>); }
    Object GetObject() const override { return list; }

    void SetObject(const Object& value) override {
        const auto source = value.As<Ref<UIBindArrayData<T>>>();
        if (source == list)
            owner.InvokePropertyChange(Name(), list);
        else
            *this = source ? source->Data() : List<Ref<T>>();
    }

private:
    const Ref<UIBindArrayData<T>> list = New<UIBindArrayData<T>>();
};

} // namespace Tamberlis::inline UIBind
