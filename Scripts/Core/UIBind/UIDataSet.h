#pragma once

#include <string_view>
#include <vector>

#include "Scripts/Core/UIBind/Member.h"

namespace Tamberlis::inline UIBind {

class ReferenceBase;

/// The view model of a screen, a fragment or a list element: Members, ListMembers, and References into its layout.
class UIDataSet : public DataSet {
public:
    /// A free slot for the owning code.
    Member<Object> CustomData{this, "CustomData"};

    /// Stores a reference without announcing it. An unknown name throws KeyNotFound, unless there are no references.
    void SetRef(std::string_view key, const Object& value);
    /// The reference of that name, or null.
    ReferenceBase* FindReference(std::string_view key) const;
    const std::vector<ReferenceBase*>& References() const { return references; }

private:
    friend class ReferenceBase;

    std::vector<ReferenceBase*> references;
};

using IUIDataSet = UIDataSet;

/// What a view model knows of each of its references.
class ReferenceBase {
public:
    ReferenceBase(UIDataSet* owner, std::string_view name) : name(name) { owner->references.push_back(this); }
    ReferenceBase(const ReferenceBase&) = delete;
    virtual ~ReferenceBase() = default;

    std::string_view RefName() const { return name; }
    virtual bool IsFilled() const = 0;
    virtual bool Takes(const Object& value) const = 0;
    virtual void Fill(const Object& value) = 0;

private:
    std::string_view name;
};

/// A component of the layout, which a UIReferenceComponent there fills in:
///
///     Reference<TextField> InputDeposit{this, "InputDeposit"};
template <class T>
class Reference : public ReferenceBase, public Handle<T> {
public:
    using HeldType = Handle<T>;
    using ReferenceBase::ReferenceBase;

    bool IsFilled() const override { return this->Get() != nullptr; }
    bool Takes(const Object& value) const override { return value.Is<Handle<T>>(); }
    void Fill(const Object& value) override { Handle<T>::operator=(value.As<Handle<T>>()); }
};

/// Handles to components, or Refs to assets, which a UIReferenceComponents or UIReferenceAssets fills in.
template <class Item>
class ReferenceList : public ReferenceBase, public List<Item> {
public:
    using ReferenceBase::ReferenceBase;

    bool IsFilled() const override { return !this->empty(); }
    bool Takes(const Object& value) const override { return value.Is<List<Object>>(); }
    void Fill(const Object& value) override {
        List<Item> items;
        if (value.HasValue()) {
            for (const Object& item : value.As<List<Object>>()) items.push_back(item.As<Item>());
        }
        List<Item>::operator=(std::move(items));
    }
};

} // namespace Tamberlis::inline UIBind
