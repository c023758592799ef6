/*
 * Turns the mode of the dialogue popup into the row it opens with: a fixed one, one chosen by
 * number, or one drawn at random. Tips and chats share Draw, which avoids repeats until its pool
 * is used up. The chats drawn are kept in the preferences and so last across starts, while the
 * tips drawn are kept in the object and only their count is stored.
 */
#include "Scripts/Panels/Dialogue/DialogueScripts.h"

#include <algorithm>
#include <array>
#include <span>

#include "Platform/Base/Console.h"
#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Platform/Base/Random.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Panels/Shared/AttributeReward.h"

namespace Tamberlis::Panels {
namespace {

using Ids = List<std::uint32_t>;

constexpr std::uint32_t Warning = 84;
constexpr std::uint32_t Dailygood = 86;
constexpr std::uint32_t Dailybad = 89;
constexpr std::uint32_t Goodbye = 490;
constexpr std::uint32_t GoodbyeAfterReward = 491;
constexpr auto TipInt = std::to_array<std::uint32_t>({70, 71, 72, 73, 74, 75, 78, 82, 486});
constexpr auto DialogInt =
    std::to_array<std::uint32_t>({94,  102, 107, 115, 122, 134, 143, 148, 160, 179, 194, 208, 231, 244, 256, 264,
                                  275, 289, 303, 315, 326, 337, 344, 354, 361, 369, 385, 400, 414, 423, 433, 444});

constexpr int TipsPerStart = 3;
/// "time of the app's start|tips shown since"
constexpr const char* TipsKey = "TipDialog1";
/// "id|id|…"
constexpr const char* ChatsKey = "DialogDialogue2";

std::uint32_t PlayCustom(const std::string& number) {
    // The number is a position in this list, so "0" gives 487 and "7" gives 481. Reordering the
    // list changes what existing callers get.
    const Ids CustomInt{487, 477, 482, 484, 478, 479, 480, 481};
    return CustomInt[Parse<int>(number)];
}

/// Draws one that is not yet used and adds it to the used, which start afresh when none is left.
std::uint32_t Draw(std::span<const std::uint32_t> pool, Ids& used) {
    Ids left(pool.begin(), pool.end());
    const auto isUsed = [&used](std::uint32_t id) { return used.Contains(id); };
    // With 70, 71 and 72 in the pool and 70 and 72 used, only 71 can be drawn; the draw after that
    // finds all used and may give any of the three. Without the clearing, nothing would be left to
    // pick from.
    if (std::ranges::all_of(left, isUsed)) used.clear();
    std::erase_if(left, isUsed);
    return used.emplace_back(left[Random::Range(0, left.Count())]);
}

int TipsShownSince(const std::string& start) {
    const auto fields = Text::Split(Preferences::GetString(TipsKey), '|');
    // A count stored under another start, or one that cannot be read, is taken as 0, so the tips
    // begin anew.
    return fields.Count() > 1 && fields[0] == start ? TryParse<std::uint8_t>(fields[1]).value_or(0) : 0;
}

Ids ChatsShown() {
    Ids shown;
    for (const std::string& field : Text::Split(Preferences::GetString(ChatsKey), '|')) {
        const auto id = TryParse<std::uint32_t>(field);
        // One unreadable id discards the whole record rather than keeping a part of it.
        if (!id) return {};
        shown.push_back(*id);
    }
    return shown;
}

} // namespace

const DialogueConfig* DialogueScripts::OpeningRow(const List<std::string>& mode) {
    if (mode[0] == "Tip") return &DialogueConfig::At(PlayTip());
    if (mode[0] == "Dialog") return &DialogueConfig::At(PlayDialog());
    if (mode[0] == "Warning") return &DialogueConfig::At(Warning);
    if (mode[0] == "PlayDailygood") return &DialogueConfig::At(Dailygood);
    if (mode[0] == "PlayDailybad") return &DialogueConfig::At(Dailybad);
    if (mode[0] == "Custom") return &DialogueConfig::At(PlayCustom(mode[1]));
    return nullptr;
}

std::uint32_t DialogueScripts::PlayTip() {
    const std::string start = NetworkManager::Account_info().account_newtime;
    const int shown = TipsShownSince(start);
    const std::uint32_t goodbye = AttributeReward::WasGivenToday() ? GoodbyeAfterReward : Goodbye;
    const std::uint32_t tip = shown < TipsPerStart ? Draw(TipInt, BeenUsed) : goodbye;
    Console::Log(Format("@@@@Tip 起始{0}", tip));
    // The count goes 1, 2, 3 and stays at 3, so it cannot outgrow the 8 bits that TipsShownSince
    // reads it into.
    Preferences::SetString(TipsKey, Format("{0}|{1}", start, std::min(shown + 1, TipsPerStart)));
    return tip;
}

std::uint32_t DialogueScripts::PlayDialog() {
    Ids shown = ChatsShown();
    // Draw also adds the chat to `shown`, so the record written below includes it. Once all 32
    // have come, the record starts again with the new one alone.
    const std::uint32_t chat = Draw(DialogInt, shown);
    List<std::string> fields;
    for (const std::uint32_t id : shown) fields.push_back(ToText(id));
    Preferences::SetString(ChatsKey, Text::Join(fields, "|"));
    return chat;
}

} // namespace Tamberlis::Panels
