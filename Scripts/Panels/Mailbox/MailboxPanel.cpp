/*
 * Fills the letter list from LetterConfig and switches between that list and an opened letter.
 * Rows keep the order of LetterConfig::All(), so the index of a clicked row finds its letter
 * directly.
 */
#include "Scripts/Panels/Mailbox/MailboxPanel.h"

#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Panels/Shared/Letters.h"

namespace Tamberlis::Panels {

PanelEventCollection MailboxPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &MailboxPanel::Close},
        {PanelEventId::LetterClick, &MailboxPanel::LetterClick},
        {PanelEventId::LetterBack, [this] { ShowPaper(false); }},
    };
}

void MailboxPanel::OnShow(const Object&) {
    ShowList();
    ShowPaper(false);
}

void MailboxPanel::ShowList() {
    DataSet->ListRecords->Resize(LetterConfig::All().Count(), [](int index, auto& row) {
        const LetterConfig& letter = LetterConfig::All()[index];
        row.LittleTxt = letter.Name;
        row.ActiveOld = Letters::IsRead(letter);
        row.ActiveNew = !row.ActiveOld;
    });
}

void MailboxPanel::ShowPaper(bool shown) {
    DataSet->ActivePaper = DataSet->ActiveBack = shown;
    DataSet->ActiveQuit = !shown;
}

void MailboxPanel::LetterClick(const PanelEvent& event) {
    const LetterConfig& letter = LetterConfig::All()[event.ArrayIndex];
    DataSet->TextWriter = letter.Letter;
    DataSet->Imageillustration = letter.Image;
    // A letter without a picture gets a fully transparent image, which also hides the one left by
    // the previous letter.
    DataSet->ImageAlpha = letter.Image.empty() ? 0 : 1;
    ShowPaper(true);
    Letters::MarkRead(letter);
    // Rebuilds the rows after MarkRead, so that the opened letter moves from new to old.
    ShowList();
    EventManager::Send(PanelEventHandlerId::MailboxStar);
}

} // namespace Tamberlis::Panels
