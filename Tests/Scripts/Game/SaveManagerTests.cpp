/*
 * Checks what SaveManager makes of a save written to the device preferences: where the tutorial
 * resumes and which tags are set. The storage key begins with the account's account_ctime, so the
 * account has to be set before Load.
 */
#include <gtest/gtest.h>

#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/Services/SaveManager.h"

namespace Tamberlis {
namespace {

TEST(SaveManager, ResumesTheTutorialFromItsLastCheckpoint) {
    struct Case {
        uint32_t Left, Resumed, Draw = 0;
    };
    // A step inside a section goes back to its start or on past it: 4 resumes at 1, but 7 at 8 and
    // 17 at 21. Draw 1 expects IsLuckyDraw, and 2 expects IsBreakpoint as well.
    for (const auto [left, resumed, draw] : {Case{0, 1},
                                             {4, 1},
                                             {6, 5},
                                             {7, 8},
                                             {16, 13},
                                             {17, 21},
                                             {26, 24},
                                             {27, 28, 1},
                                             {32, 28, 2},
                                             {35, 36},
                                             {39, 36},
                                             {40, 40}}) {
        Preferences::DeleteAll();
        SaveManager::Load();
        *SaveManager::Data() = {.PiecewiseGuide = true, .GuideProcessId = left};
        SaveManager::Save();
        SaveManager::Load();
        const auto& save = *SaveManager::Data();
        EXPECT_EQ(
            std::tuple(save.GuideProcessId, save.IsLuckyDraw, save.IsBreakpoint, save.EnterGuide, save.PiecewiseGuide),
            std::tuple(resumed, draw, draw == 2, left >= 40, false))
            << left;
    }
}

TEST(SaveManager, KeepsEachAccountsSaveApart) {
    NetworkManager::Account_info().account_ctime = 1;
    SaveManager::Load();
    GameTags::SetTag(TagId::HasOpenItemShop);

    NetworkManager::Account_info().account_ctime = 2;
    // Account 1's data is still in memory here, so saving before account 2 has loaded must write
    // nothing under the new key.
    SaveManager::Save();
    EXPECT_FALSE(Preferences::HasKey("2Guide2"));
    Preferences::SetString("2Guide2", "\"not Base64!\"");
    SaveManager::Load();
    EXPECT_FALSE(GameTags::GetTag(TagId::HasOpenItemShop));

    NetworkManager::Account_info().account_ctime = 1;
    SaveManager::Load();
    EXPECT_TRUE(GameTags::GetTag(TagId::HasOpenItemShop));
}

} // namespace

} // namespace Tamberlis
