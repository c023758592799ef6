/*
 * Forwards a pointer notice to other objects hit at the same position, then sends one message if
 * the notice is of the chosen kind. The six handlers go through Pass, which delivers first and
 * reports last; the report is made even when forwarding is off. The end of a drag and a click may
 * also report MouseEnd, which no call to Pass carries.
 */
#include "Scripts/Core/UIBind/Events/UIEventPointerPass.h"

#include "Platform/Input/Pointer.h"

namespace Tamberlis::inline UIBind {

void UIEventPointerPass::Describe(Fields& fields) {
    fields.Add("sendEventType", sendEventType,
               {"EventBeginDrag", "EventDrag", "EventEndDrag", "EventPointerDown", "EventPointerClick",
                "EventPointerUp", "MouseEnd"});
    fields.Add("sendEventId", sendEventId).Add("isPassEvent", isPassEvent).Add("isPassEventOnce", isPassEventOnce);
}

template <class Handler>
void UIEventPointerPass::Pass(EventID kind, void (Handler::*notice)(PointerEvent&), PointerEvent& event) {
    const auto isServed = [&](const Handle<SceneObject>& hit) {
        if (!hit || hit == event.Hit) return false;
        const auto* other = hit->FindComponent<UIEventPointerPass>();
        // The enumerators' order counts: up to EventEndDrag (0 to 2) a hit needs the matching
        // handler, from EventPointerDown (3) on it does not. A node that is passing, this one
        // included, is skipped.
        return !(other && other->passing) && (kind > EventEndDrag || Pointer::Handles<Handler>(*hit));
    };
    if (isPassEvent) {
        passing = true;
        for (const auto& hit : Pointer::HitsAt(event.Position)) {
            if (!isServed(hit)) continue;
            Pointer::Deliver(hit, notice, event);
            if (isPassEventOnce) break;
        }
        passing = false;
    }
    Report(kind, event);
}

void UIEventPointerPass::Report(EventID kind, PointerEvent& event) {
    if (kind == sendEventType) SendMessage(sendEventId, Share(event));
}

void UIEventPointerPass::OnBeginDrag(PointerEvent& event) {
    Pass(EventBeginDrag, &IBeginDragHandler::OnBeginDrag, event);
}

void UIEventPointerPass::OnDrag(PointerEvent& event) {
    Pass(EventDrag, &IDragHandler::OnDrag, event);
}

void UIEventPointerPass::OnEndDrag(PointerEvent& event) {
    Pass(EventEndDrag, &IEndDragHandler::OnEndDrag, event);
    // The opposite test stands in OnPointerClick, so a click while dragging leaves MouseEnd to
    // this handler.
    if (event.Dragging) Report(MouseEnd, event);
}

void UIEventPointerPass::OnPointerDown(PointerEvent& event) {
    Pass(EventPointerDown, &IPointerDownHandler::OnPointerDown, event);
}

void UIEventPointerPass::OnPointerClick(PointerEvent& event) {
    Pass(EventPointerClick, &IPointerClickHandler::OnPointerClick, event);
    if (!event.Dragging) Report(MouseEnd, event);
}

void UIEventPointerPass::OnPointerUp(PointerEvent& event) {
    Pass(EventPointerUp, &IPointerUpHandler::OnPointerUp, event);
}

} // namespace Tamberlis::inline UIBind
