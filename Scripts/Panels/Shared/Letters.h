#pragma once

#include <algorithm>
#include <string>

#include "Platform/Device/Preferences.h"
#include "Scripts/Config/LetterConfig.h"

namespace Tamberlis::Panels {

/// Which of the mailbox's letters have been opened on this device.
class Letters {
public:
    static bool IsRead(const LetterConfig& letter) { return Preferences::GetInt(Key(letter)) == 1; }
    static void MarkRead(const LetterConfig& letter) { Preferences::SetInt(Key(letter), 1); }
    static bool AnyUnread() { return !std::ranges::all_of(LetterConfig::All(), IsRead); }

private:
    static std::string Key(const LetterConfig& letter) { return "Mailbox7" + std::to_string(letter.Id); }
};

} // namespace Tamberlis::Panels
