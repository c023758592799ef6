#pragma once

#include <cstdint>

#include "Scripts/Core/UIBind/IUIBindArrayData.h"

namespace Tamberlis::inline UIBind {

/// The message from a widget to its screen.
struct PanelEvent {
    std::uint32_t EventId = 0;
    /// The list whose item holds the widget, if any, and that item's index.
    Ref<IUIBindArrayData> Array;
    int ArrayIndex = 0;
    Object Param;

    /// The view model of the item that sent it.
    template <class T>
    Ref<T> Item() const {
        return Object(Array->Item(ArrayIndex)).As<Ref<T>>();
    }
};

class IPanelEventInvoker {
public:
    virtual ~IPanelEventInvoker() = default;
    virtual void InvokePanelEvent(const PanelEvent& event) = 0;
};

} // namespace Tamberlis::inline UIBind
