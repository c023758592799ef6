#pragma once

#include <string_view>

#include "Platform/Device/Preferences.h"
#include "Scripts/Panels/Dream/DreamPanel.h"
#include "Scripts/Panels/DreamRecord/DreamRecordPanel.h"
#include "Tests/Support/BooksJourney.h"

namespace Tamberlis {

/// A journey through the dream screen and the fixed records.
class DreamJourney : public BooksJourney {
protected:
    static constexpr int Dream = PanelId::Dream;
    static constexpr int Fixed = PanelId::DreamRecord;
    using DreamEvent = Panels::DreamPanel::PanelEventId;
    using FixedEvent = Panels::DreamRecordPanel::PanelEventId;

    /// Starts the app and opens the dream screen, for a user who has had its guidance.
    void StartAtDream(const std::string& now = "") {
        StartAtHome(now);
        Preferences::SetInt("DreamGuidance18", 1);
        Show(Dream);
    }

    /// Taps the keys of the fixed records' keypad: '<' deletes and '=' completes.
    void FixedKeys(std::string_view keys) {
        for (const char key : keys) {
            if (key == '=')
                Tap(Fixed, FixedEvent::BtnCounterComplete);
            else if (key == '<' || key == '.')
                app->Tap(Fixed, key == '<' ? FixedEvent::BtnCounterDelete : FixedEvent::BtnCounterDot);
            else
                app->Tap(Fixed, FixedEvent::BtnCounterNumber, static_cast<int>(Panels::Keypad::counterChars.find(key)));
        }
    }

    void AddFixed(int day, const std::string& amount) {
        int cell = 0;
        while (FixedModel().ListDays[cell].TextDay != std::to_string(day)) ++cell;
        Tap(Fixed, FixedEvent::BtnDate, cell);
        FixedKeys(amount + "=");
    }

    static Panels::DreamDataSet& DreamModel() { return Model<Panels::DreamDataSet>(Dream); }
    static Panels::DreamRecordDataSet& FixedModel() { return Model<Panels::DreamRecordDataSet>(Fixed); }
};

} // namespace Tamberlis
