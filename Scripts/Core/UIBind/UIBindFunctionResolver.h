#pragma once

#include <functional>
#include <string>
#include <typeindex>

#include "Platform/Base/Delegate.h"
#include "Scripts/Core/UIBind/UIDataCell.h"

namespace Tamberlis::inline UIBind {

/// A function that a layout can name. It takes its cell alone, and reads the value through that.
struct BindMethod {
    template <class V, class TComponent>
    explicit BindMethod(void (*function)(UIDataCell<V, TComponent>&))
        : ValueType(typeid(V)),
          ComponentType(typeid(TComponent)),
          MakeCell([function](DataSet& dataSet, const std::string& key, SceneObject& object) -> Ref<IDataCell<>> {
              return New<UIDataCell<V, TComponent>>(
                  dataSet, key, [function](auto& cell, const V&) { function(cell); }, object);
          }),
          Invoke(
              [function](IDataCell<>& cell) { function(*Object(Share(cell)).As<Ref<UIDataCell<V, TComponent>>>()); }) {}

    std::type_index ValueType;
    std::type_index ComponentType;
    std::function<Ref<IDataCell<>>(DataSet&, const std::string& key, SceneObject&)> MakeCell;
    std::function<void(IDataCell<>&)> Invoke;
};

/// Turns the name of a bind function into the function, by asking the resolvers that the app has added.
class UIBindFunctionResolver {
public:
    /// Gives none for a name that it does not know.
    using Resolver = Delegate<Ref<BindMethod>(const std::string& name)>;

    /// These two may be called from any thread.
    static void AddResolver(Resolver resolver);
    static void RemoveResolver(const Resolver& resolver);

    /// The first resolver's answer, which is remembered; none while there is no resolver.
    static Ref<BindMethod> Resolve(const std::string& name);
};

/// The framework's own bind functions, of which there are none so far.
class UIBindUtils {
public:
    /// Tells whether there is a function of that name.
    static bool InvokeBindMethod(const std::string& name, IDataCell<>& cell);
};

} // namespace Tamberlis::inline UIBind
