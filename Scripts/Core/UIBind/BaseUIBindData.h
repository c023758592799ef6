#pragma once

#include <string>
#include <typeindex>

#include "Scripts/Core/UIBind/BaseUINode.h"
#include "Scripts/Core/UIBind/UIBindRoot.h"

namespace Tamberlis::inline UIBind {

template <class T = void, class TComponent = Transform>
class BaseUIBindData;

/// A node that owns one cell on a member of its scope's view model.
template <>
class BaseUIBindData<> : public BaseUINode {
public:
    void Describe(Fields& fields) override { fields.Add("bindDataName", bindDataName); }
    void Init(const BindScope& scope) override;
    void UnInit() override;

    virtual std::type_index BindDataType() const = 0;
    /// None until it is bound.
    const Ref<IDataCell<>>& BoundCell() const { return cell; }

protected:
    virtual Ref<IDataCell<>> CreateCell(const BindScope& scope) = 0;
    void OnDestroy() override { UnInit(); }

    std::string bindDataName;

private:
    Handle<UIBindRoot> root;
    Ref<IDataCell<>> cell;
};

/// A node that applies each value of a member of type T to its object's TComponent.
template <class T, class TComponent>
class BaseUIBindData : public BaseUIBindData<> {
public:
    std::type_index BindDataType() const override { return typeid(T); }

protected:
    using Cell = UIDataCell<T, TComponent>;

    virtual void BindFunction(Cell& cell, const T& value) = 0;

private:
    Ref<IDataCell<>> CreateCell(const BindScope& scope) override {
        const auto deliver = [node = Handle(this)](Cell& cell, const T& value) {
            if (node) node->BindFunction(cell, value);
        };
        return scope.Root.CreateCell<T, TComponent>(Owner(), deliver, *scope.DataSet, bindDataName);
    }
};

/// The base of a node that takes a value of any type.
using UIBindEvent = BaseUIBindData<Object>;

/// The node whose whole work is one setter of its widget.
template <class T, class TComponent, auto Setter>
class UIBindSetter : public BaseUIBindData<T, TComponent> {
    void BindFunction(UIDataCell<T, TComponent>& cell, const T& value) override {
        std::invoke(Setter, *cell.Component, value);
    }
};

} // namespace Tamberlis::inline UIBind
