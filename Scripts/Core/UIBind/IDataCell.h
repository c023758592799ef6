#pragma once

#include <string>
#include <utility>

#include "Platform/Base/Handle.h"
#include "Platform/Base/Object.h"
#include "Platform/Base/Ref.h"

namespace Tamberlis::inline UIBind {

class DataSet;

template <class T = void>
class IDataCell;

/// The receiver of one member of a data set.
template <>
class IDataCell<void> : public Shareable {
public:
    IDataCell(UIBind::DataSet& dataSet, std::string key, Object param);

    virtual void Invoke(const Object& value) = 0;

    /// Starts the deliveries; with invokeCallback the first is the member's present value.
    void Bind(bool invokeCallback);
    void Unbind();

    const Handle<UIBind::DataSet> DataSet;
    const std::string Key;
    /// A free value for the handler.
    const Object Param;
    /// True only during the delivery that binding makes.
    bool IsBinding = false;
};

/// A cell that takes a T as it is, and any other value through a checked cast. A 32-bit enumeration and an int each
/// take the other's values.
template <class T>
class IDataCell : public IDataCell<> {
public:
    using IDataCell<>::IDataCell;

    virtual void InvokeTyped(const T& value) = 0;

    void Invoke(const Object& value) final {
        if constexpr (std::is_same_v<T, std::string>) {
            if (!value.HasValue()) return InvokeTyped("");
        } else if constexpr (std::is_enum_v<T>) {
            if (value.Is<int>()) return InvokeTyped(static_cast<T>(value.As<int>()));
        } else if constexpr (std::is_same_v<T, int>) {
            if (const auto number = value.EnumNumber()) return InvokeTyped(*number);
        }
        InvokeTyped(value.As<T>());
    }
};

} // namespace Tamberlis::inline UIBind
