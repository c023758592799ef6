/*
 * Keeps the root, list and index of the scope an event node was bound in, and sends the node's
 * messages to the panel with them.
 */
#include "Scripts/Core/UIBind/BaseUIEvent.h"

#include <utility>

namespace Tamberlis::inline UIBind {

void BaseUIEvent::Init(const BindScope& scope) {
    root = scope.Root;
    // A scope without a list leaves the earlier one in place; the index is also taken from a
    // group.
    if (scope.Array) array = scope.Array;
    if (scope.Array || scope.Group) arrayIndex = scope.Index;
}

void BaseUIEvent::SendMessage(std::uint32_t eventId, Object param) {
    if (root) root->SendPanelEvent(eventId, array ? array->Data : nullptr, arrayIndex, std::move(param));
}

void BaseUIEvent::SendUnlessOff(std::uint32_t eventId, Object param) {
    if (eventId != 0) SendMessage(eventId, std::move(param));
}

void BaseUIEventWithRegister::Init(const BindScope& scope) {
    BaseUIEvent::Init(scope);
    // The flag is set before OnRegister runs, so a second Init without UnInit refreshes the scope
    // but hooks nothing twice.
    if (!std::exchange(isInited, true)) OnRegister();
}

void BaseUIEventWithRegister::UnInit() {
    if (std::exchange(isInited, false)) OnUnregister();
}

} // namespace Tamberlis::inline UIBind
