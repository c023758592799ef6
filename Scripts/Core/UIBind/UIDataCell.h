#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Platform/Scene/SceneObject.h"
#include "Scripts/Core/UIBind/DataSet.h"

namespace Tamberlis::inline UIBind {

/// The cell of a bind node: it also knows the node's scene object and that object's first TComponent.
template <class V = Object, class TComponent = Transform>
class UIDataCell : public IDataCell<V> {
public:
    using Function = std::function<void(UIDataCell&, const V&)>;

    UIDataCell(UIBind::DataSet& dataSet, std::string key, Function func, Tamberlis::SceneObject& sceneObject,
               Object param = {})
        : IDataCell<V>(dataSet, std::move(key), std::move(param)),
          Func(std::move(func)),
          SceneObject(sceneObject),
          Component(sceneObject.GetComponent<TComponent>()) {}

    void InvokeTyped(const V& value) override { Func(*this, value); }

    const Function Func;
    const Handle<Tamberlis::SceneObject> SceneObject;
    const Handle<TComponent> Component;
};

} // namespace Tamberlis::inline UIBind
