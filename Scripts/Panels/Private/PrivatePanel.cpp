/*
 * Shows one of four texts in a scrolling popup, chosen by the name passed when it is opened.
 */
#include "Scripts/Panels/Private/PrivatePanel.h"

#include "Platform/Base/Text.h"
#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Game/Services/ResOthersMananger.h"

namespace Tamberlis::Panels {

void PrivatePanel::OnShow(const Object& param) {
    const std::string name = param.HasValue() ? param.As<std::string>() : "";
    if (name == "Privat") ShowDocument(ResOthersMananger::TryGetPrivateTxt());
    if (name == "User") ShowDocument(ResOthersMananger::TryGetUserTxt());
    if (name == "Func") ShowDocument(ResOthersMananger::TryGetFuncTxt());
    if (name == "RaiseCat") ShowDocument(ResOthersMananger::TryGetRaiseCatTxt());
}

// A document that could not be had leaves the page blank.
void PrivatePanel::ShowDocument(const std::optional<std::string>& document) {
    // The loader joins a file's lines, so a document spells its line breaks out.
    DataSet->TextContent = Text::Replace(document.value_or(""), "\\n", "\n");
    ScrollView& page = *Owner().Find("Sheet/Page")->GetComponent<ScrollView>();
    // Leftover momentum from the last document would carry the page away from its start, so it is
    // stopped before the jump to 1, the top.
    page.StopMovement();
    page.SetVerticalNormalizedPosition(1);
}

} // namespace Tamberlis::Panels
