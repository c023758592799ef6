/*
 * Gives the screens fixed numbers that are passed to the panel manager to find, load or show them.
 * They are plain int constants, so they compare with and convert to the int ids that such calls
 * take without a cast. The values are all different and must stay so, because a screen is told
 * apart by its number alone.
 */
#pragma once

namespace Tamberlis::inline Logic {

/// The ids under which the screens are registered and by which they open each other.
struct PanelId {
    static constexpr int Test = -1;
    static constexpr int Loading = 0;
    static constexpr int Test2 = 1;
    static constexpr int TestCommand = 2;
    static constexpr int MainPage = 1000;
    static constexpr int StorePage = 1002;
    static constexpr int Calendar = 1004;
    static constexpr int Bookkeeping = 1005;
    static constexpr int Summary = 1006;
    static constexpr int LuckyDraw = 1007;
    static constexpr int Background = 1008;
    static constexpr int Dream = 1009;
    static constexpr int Guide = 1010;
    static constexpr int SignIn = 1011;
    // Its parameter is either a tip id or a text that starts with the tip id.
    static constexpr int SystemPrompt = 1012;
    static constexpr int Book = 1013;
    static constexpr int ShopItem = 1014;
    static constexpr int ShopDecoration = 1015;
    static constexpr int ShopPrompt = 1016;
    // Prompts loads this one before showing it, so that its award list can be put back in between.
    static constexpr int LuckyPrompt = 1017;
    static constexpr int Assets = 1018;
    static constexpr int Dialogue = 1019;
    static constexpr int System = 1020;
    static constexpr int Private = 1021;
    static constexpr int DailyDetail = 1022;
    static constexpr int DreamRecord = 1023;
    static constexpr int DreamComplete = 1024;
    static constexpr int DecorationPrompt = 1025;
    static constexpr int Activity = 1026;
    static constexpr int Guidance = 1027;
    static constexpr int AssetsPassword = 1028;
    static constexpr int Mailbox = 1029;
};

} // namespace Tamberlis::inline Logic
