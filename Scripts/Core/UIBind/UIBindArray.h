#pragma once

#include "Scripts/Core/UIBind/Containers.h"

namespace Tamberlis::inline UIBind {

/// Shows a bound list by cloning its template (its first child, unless the layout names another) for each element.
class UIBindArray : public BaseUIBindArray {
public:
    void Describe(Fields& fields) override;

    void AdjustArrayLength(int length) override;
    void InsertAt(int index) override;
    void RemoveAt(int index) override;

    /// The item's index, or -1.
    int GetIndexByObject(SceneObject& item) const { return bindItems.IndexOf(item); }
    /// The scene object that shows an element.
    SceneObject& ItemAt(int index) const { return *bindItems[index]; }
    void Resort() { ResortPosition(0, bindItems.Count()); }

    /// Puts all items back in list order at every notice of the length, not only the new ones.
    bool ForceReposition = false;

protected:
    void Init(UIDataSet& container) override;
    virtual void ResortPosition(int changeStart, int changeCount);

private:
    void CreateGo(int index);
    void RemoveGo(int index);
    void RenumberFrom(int index);

    Handle<SceneObject> itemTemplate;
    List<Handle<SceneObject>> bindItems;
};

/// Shows a bound list in items that the layout has placed: `items="*"` takes every child.
class UIBindArrayConstant : public BaseUIBindArray {
public:
    void Describe(Fields& fields) override;

    std::optional<int> FixedLength() const override { return items.Count(); }
    /// A length of 0 changes nothing; any other than the number of items throws ArgumentOutOfRange.
    void AdjustArrayLength(int length) override;
    void InsertAt(int) override { throw NotSupported(); }
    void RemoveAt(int) override { throw NotSupported(); }

protected:
    void Init(UIDataSet& container) override;

private:
    List<Handle<SceneObject>> items;
};

} // namespace Tamberlis::inline UIBind
