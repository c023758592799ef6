#pragma once

#include <cstdint>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "Platform/Base/Delegate.h"
#include "Scripts/Core/UIBind/PanelEvent.h"

namespace Tamberlis::inline UI {

class BasePanel;

/// What a screen does on a message: one of its methods, or any callable. It may take the Message or nothing, and may be
/// a coroutine, which is started and not waited for.
template <class Message>
class PanelHandler {
public:
    template <class Screen, class Method>
    PanelHandler(Method Screen::* method)
        : call([method](BasePanel& panel, const Message& message) {
              Call(std::bind_front(method, &static_cast<Screen&>(panel)), message);
          }) {}

    /// A method of a part of the screen, such as one of its pages.
    template <class Part, class Declaring, class Method>
    PanelHandler(Part& part, Method Declaring::* method) : PanelHandler(std::bind_front(method, &part)) {}

    template <class Callable>
        requires std::is_class_v<Callable> && (!std::is_same_v<Callable, PanelHandler>)
    PanelHandler(Callable callable)
        : call([callable](BasePanel&, const Message& message) { Call(callable, message); }) {}

    void operator()(BasePanel& panel, const Message& message) const { call(panel, message); }

private:
    template <class Callable>
    static void Call(const Callable& callable, const Message& message) {
        if constexpr (std::is_invocable_v<const Callable&, const Message&>)
            static_cast<void>(callable(message));
        else
            static_cast<void>(callable());
    }

    std::function<void(BasePanel&, const Message&)> call;
};

/// A panel event's id, given as a number or as a value of any enumeration.
struct PanelEventKey {
    template <class Id>
        requires std::is_integral_v<Id> || std::is_enum_v<Id>
    PanelEventKey(Id id) : Value(static_cast<std::uint32_t>(id)) {}

    std::uint32_t Value;
};

using PanelEventFunc = PanelHandler<PanelEvent>;
/// Returns true when it has consumed the event.
using PanelEventFilterFunc = Delegate<bool(const PanelEvent&)>;

struct PanelEventEntry {
    PanelEventKey Id;
    PanelEventFunc Handler;
};
using PanelEventCollection = std::vector<PanelEventEntry>;

} // namespace Tamberlis::inline UI
