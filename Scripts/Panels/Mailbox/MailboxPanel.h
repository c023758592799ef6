/*
 * Declares the mailbox panel and the data set it writes to. The data set has two parts, the rows
 * of the list and the opened letter, and the panel's methods fill one or the other in answer to
 * events.
 */
#pragma once

#include <string>

#include "Scripts/Core/UI/Panel.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"
#include "Scripts/Game/PanelId.h"

namespace Tamberlis::Panels {

struct MailboxDataSet : UIDataSet {
    struct ListRecordArrayElement : UIDataSet {
        Member<std::string> LittleTxt{this, "LittleTxt"};
        // The opposite of ActiveOld; ShowList sets both from the letter's read state.
        Member<bool> ActiveNew{this, "ActiveNew"};
        Member<bool> ActiveOld{this, "ActiveOld"};
    };

    ListMember<ListRecordArrayElement> ListRecords{this, "ListRecords"};
    // Shown while no letter is open, when ActivePaper and ActiveBack are both off.
    Member<bool> ActiveQuit{this, "ActiveQuit"};

    // The opened letter.
    Member<bool> ActivePaper{this, "ActivePaper"};
    Member<bool> ActiveBack{this, "ActiveBack"};
    Member<std::string> TextWriter{this, "TextWriter"};
    Member<std::string> Imageillustration{this, "Imageillustration"};
    // Either 0 or 1, depending on whether the letter names an image.
    Member<float> ImageAlpha{this, "ImageAlpha"};
};

/// Lists the letters that come with the app, and opens one.
class MailboxPanel : public Panel<MailboxDataSet> {
public:
    static constexpr PanelConfig Config{PanelId::Mailbox, PanelType::Popup};
    enum class PanelEventId { Close = 1000, LetterClick = 1013, LetterBack = 1014 };

    PanelEventCollection PanelEvents() override;

private:
    void OnShow(const Object& param) override;
    void ShowList();
    void ShowPaper(bool shown);
    void LetterClick(const PanelEvent& event);
};

} // namespace Tamberlis::Panels
