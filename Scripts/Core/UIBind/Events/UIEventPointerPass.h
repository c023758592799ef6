#pragma once

#include <cstdint>

#include "Platform/Input/PointerEvent.h"
#include "Scripts/Core/UIBind/BaseUIEvent.h"

namespace Tamberlis::inline UIBind {

/// Hands the pointer's notices on to what lies under its widget, and reports one kind of them as sendEventId.
class UIEventPointerPass : public BaseUIEvent,
                           public IBeginDragHandler,
                           public IDragHandler,
                           public IEndDragHandler,
                           public IPointerDownHandler,
                           public IPointerClickHandler,
                           public IPointerUpHandler {
public:
    enum EventID : std::uint32_t {
        EventBeginDrag,
        EventDrag,
        EventEndDrag,
        EventPointerDown,
        EventPointerClick,
        EventPointerUp,
        /// A press ends, as a click or as a drag.
        MouseEnd
    };

    void Describe(Fields& fields) override;
    List<std::uint32_t> EventIds() const override { return {sendEventId}; }

    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnPointerDown(PointerEvent& event) override;
    void OnPointerClick(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

private:
    template <class Handler>
    void Pass(EventID kind, void (Handler::*notice)(PointerEvent&), PointerEvent& event);
    void Report(EventID kind, PointerEvent& event);

    EventID sendEventType = EventBeginDrag;
    std::uint32_t sendEventId = 0;
    bool isPassEvent = false;
    bool isPassEventOnce = false;
    /// Keeps two such widgets from handing one notice back and forth.
    bool passing = false;
};

} // namespace Tamberlis::inline UIBind
