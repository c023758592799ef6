#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "Platform/Base/Ref.h"
#include "Scripts/Core/FileSystem/PersistentFileUtils.h"

namespace Tamberlis::inline Logic {

/// What the device keeps for an account: the tutorial's progress and one-time flags.
struct SaveData {
    std::string token;
    /// The first-run tutorial has been completed.
    bool EnterGuide = false;
    /// A screen's own tutorial is running.
    bool PiecewiseGuide = false;
    /// The current step: a row of the guide table.
    uint32_t GuideProcessId = 0;
    /// The bits of TagId.
    uint32_t GameTags = 0;
    /// How far the tutorial's lucky draw has come.
    uint32_t IsLuckyDraw = 0;
    /// The tutorial was resumed between its two draws.
    bool IsBreakpoint = false;

    static constexpr auto SavedFields() {
        return std::tuple{SavedField{"token", &SaveData::token},
                          SavedField{"EnterGuide", &SaveData::EnterGuide},
                          SavedField{"PiecewiseGuide", &SaveData::PiecewiseGuide},
                          SavedField{"GuideProcessId", &SaveData::GuideProcessId},
                          SavedField{"GameTags", &SaveData::GameTags},
                          SavedField{"IsLuckyDraw", &SaveData::IsLuckyDraw},
                          SavedField{"IsBreakpoint", &SaveData::IsBreakpoint}};
    }
};

/// Keeps the logged-in account's SaveData in the preferences.
class SaveManager {
public:
    /// Null until Load has run.
    static const Ref<SaveData>& Data();
    /// The preference key of the logged-in account.
    static std::string GetSavePath();

    /// Reads the account's save, or makes a fresh one, and moves the tutorial back to a step that it can resume from.
    static void Load();
    /// Stores the save, if one is loaded, for the account that it was loaded for.
    static void Save();

    /// These three store their change at once.
    static void EnterGuide();
    static void SetToken(const std::string& token);
    static void SetGameTags(uint32_t tag);
};

struct TagId {
    static constexpr uint32_t HasOpenItemShop = 1;
};

/// The account's one-time flags.
class GameTags {
public:
    static void SetTag(uint32_t tag) { SaveManager::SetGameTags(tag); }
    static bool GetTag(uint32_t tag) { return (SaveManager::Data()->GameTags & tag) != 0; }
};

} // namespace Tamberlis::inline Logic
