/*
 * Holds one account's save in the run's state and stores it in the preferences as a JSON string of
 * Base64 over binary data. Load comes first: the setters change the loaded object directly and
 * then call Save. The token is encrypted only in the stored form.
 */
#include "Scripts/Game/Services/SaveManager.h"

#include <algorithm>

#include "Platform/Base/Base64.h"
#include "Platform/Base/RunState.h"
#include "Platform/Device/KeyStore.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Json/JsonBinding.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis::inline Logic {
namespace {

struct LoadedSave {
    Ref<SaveData> Data;
    /// Kept from the load: by the time of a save, a logout may have changed the account.
    std::string Key;
};

/// Where the tutorial resumes when it was left at a step up to `Last`.
struct Checkpoint {
    uint32_t Last;
    uint32_t Resume;
    uint32_t LuckyDrawStage = 0;
};

constexpr uint32_t LastOpeningStep = 4;
constexpr uint32_t BetweenDraws = 2;
constexpr Checkpoint Checkpoints[] = {
    {6, 5}, {12, 8}, {16, 13}, {24, 21}, {26, 24}, {31, 28, 1}, {34, 28, BetweenDraws}, {39, 36}};

void MoveBackToCheckpoint(SaveData& save) {
    // Finds the first entry whose Last is not below the step, so the table must stay sorted by
    // Last. Step 10 resumes at 8; step 32 finds {34, 28, BetweenDraws} and resumes at 28 with
    // IsBreakpoint set.
    const auto* checkpoint = std::ranges::lower_bound(Checkpoints, save.GuideProcessId, {}, &Checkpoint::Last);
    // With EnterGuide set, a low step goes to the table instead: step 3 then resumes at 5, not at
    // 1.
    if (!save.EnterGuide && save.GuideProcessId <= LastOpeningStep) {
        save.GuideProcessId = 1;
    } else if (checkpoint == std::end(Checkpoints)) {
        // Beyond step 39 there is nothing to resume, so the tutorial counts as completed.
        save.EnterGuide = true;
    } else {
        save.GuideProcessId = checkpoint->Resume;
        save.IsBreakpoint = checkpoint->LuckyDrawStage == BetweenDraws;
        // A stage of 0 leaves the stored draw progress as it was.
        if (checkpoint->LuckyDrawStage != 0) save.IsLuckyDraw = checkpoint->LuckyDrawStage;
    }
}

/// The bytes of a JSON string of Base64; none for any other text.
Bytes Decode(const std::string& text) {
    const auto json = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    return json.is_string() ? FromBase64(json.get<std::string>()).value_or(Bytes()) : Bytes();
}

} // namespace

const Ref<SaveData>& SaveManager::Data() {
    return RunState<LoadedSave>().Data;
}

std::string SaveManager::GetSavePath() {
    return std::to_string(NetworkManager::Account_info().account_ctime) + "Guide2";
}

void SaveManager::Load() {
    // Starts from a new object, so that nothing of a previously loaded account remains when this
    // one has no save.
    RunState<LoadedSave>() = {New<SaveData>(), GetSavePath()};
    auto& save = *Data();
    PersistentFileUtils::LoadFromBytesBinary(save, Decode(Preferences::GetString(GetSavePath())));
    if (KeyStore::IsEncrypted(save.token)) save.token = KeyStore::Decrypt(save.token).value_or("");
    // Both are stored with the rest but do not outlast a load. The reset must precede the next
    // call, which may set IsBreakpoint again.
    save.IsBreakpoint = save.PiecewiseGuide = false;
    MoveBackToCheckpoint(save);
}

void SaveManager::Save() {
    if (!Data()) return;
    // Works on a copy, so that the token in memory stays readable after the stored one is
    // encrypted.
    auto stored = *Data();
    if (!stored.token.empty()) stored.token = KeyStore::Encrypt(stored.token);
    Preferences::SetString(RunState<LoadedSave>().Key,
                           ToJson(ToBase64(PersistentFileUtils::SaveToBytesBinary(stored))));
}

void SaveManager::EnterGuide() {
    Data()->EnterGuide = true;
    Save();
}

void SaveManager::SetToken(const std::string& token) {
    Data()->token = token;
    Save();
}

void SaveManager::SetGameTags(uint32_t tag) {
    Data()->GameTags |= tag;
    Save();
}

} // namespace Tamberlis::inline Logic
