/*
 * Describes the fields of two widget nodes and ties the text node to its own object's TextField.
 * Registering adds three listeners and unregistering removes them, so a change to one list must be
 * made in the other.
 */
#include "Scripts/Core/UIBind/Events/WidgetEvents.h"

namespace Tamberlis::inline UIBind {

void UIEventButtonClickWithParam::Describe(Fields& fields) {
    // Adds the base's eventId first; OnNotice sends param under it.
    UIEventNotice::Describe(fields);
    fields.Add("param", param);
}

void UIEventTextInputChange::Describe(Fields& fields) {
    fields.Add("clickId", clickId).Add("eventId", eventId).Add("EndEventId", EndEventId);
}

void UIEventTextInputChange::OnRegister() {
    TextField& field = *GetComponent<TextField>();
    field.Selected.Add({this, &UIEventTextInputChange::OnSelect});
    field.ValueChanged.Add({this, &UIEventTextInputChange::OnChange});
    field.EditEnded.Add({this, &UIEventTextInputChange::OnEndEdit});
}

void UIEventTextInputChange::OnUnregister() {
    TextField& field = *GetComponent<TextField>();
    field.Selected.Remove({this, &UIEventTextInputChange::OnSelect});
    field.ValueChanged.Remove({this, &UIEventTextInputChange::OnChange});
    field.EditEnded.Remove({this, &UIEventTextInputChange::OnEndEdit});
}

} // namespace Tamberlis::inline UIBind
