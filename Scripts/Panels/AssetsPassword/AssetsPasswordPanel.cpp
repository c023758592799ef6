/*
 * Takes a password typed twice, checks it and sends its digest to the server. Both an accepted
 * password and a refusal to set one end in Cancel, which records the answer on the device and
 * tells the other screens. Whether the panel then closes or shows its hint depends on the user's
 * AssetHasPsw.
 */
#include "Scripts/Panels/AssetsPassword/AssetsPasswordPanel.h"

#include "Platform/Base/Text.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::Panels {
namespace {

// Renaming this key would make every device count as not yet answered.
constexpr const char* AnsweredKey = "AssetPassworld171";
constexpr int PasswordLength = 6;

constexpr int PasswordSetTip = 36;
constexpr int MismatchTip = 37;
constexpr int WrongLengthTip = 39;

} // namespace

bool AssetsPasswordPanel::IsPassworld() {
    return Preferences::HasKey(AnsweredKey);
}

PanelEventCollection AssetsPasswordPanel::PanelEvents() {
    return {
        {PanelEventId::Close, &AssetsPasswordPanel::PanelEventClose},
        {PanelEventId::Sure, &AssetsPasswordPanel::Sure},
        {PanelEventId::Cancel, &AssetsPasswordPanel::Cancel},
    };
}

void AssetsPasswordPanel::OnShow(const Object&) {
    DataSet->ActiveSystem = false;
}

void AssetsPasswordPanel::OnClose() {
    DataSet->Input1->SetText("");
    DataSet->Input2->SetText("");
}

void AssetsPasswordPanel::Sure() {
    const std::string& password = DataSet->Input1->Text();
    const std::string& repeated = DataSet->Input2->Text();
    // Length is checked before equality, so five characters against six gives the length tip, not
    // the mismatch tip.
    if (Text::Length(password) != PasswordLength || Text::Length(repeated) != PasswordLength)
        return Prompts::ShowTip(WrongLengthTip);
    if (password != repeated) return Prompts::ShowTip(MismatchTip);
    Send(DataSetManager::ToMD5(password)).Forget();
}

// The digest is taken by value because Sure returns while this coroutine still waits.
Task<> AssetsPasswordPanel::Send(std::string digest) {
    // Held as a local, so input is freed on every way out, a refusal included.
    const auto untilAnswered = BlockInput();
    const auto reply = co_await NetworkManager::SetAssetPassword(digest);
    if (!reply || reply->OK != 1) co_return;
    Prompts::ShowTip(PasswordSetTip);
    Cancel();
}

void AssetsPasswordPanel::Cancel() {
    Preferences::SetInt(AnsweredKey, 1);
    EventManager::Send(PanelEventHandlerId::AssetPassworld);
    DataSet->ActiveSystem = !DataSetManager::MyUser()->AssetHasPsw;
    if (!DataSet->ActiveSystem) Close();
}

void AssetsPasswordPanel::PanelEventClose() {
    // Leaves the answered key as it is, so closing without an answer does not count as one.
    DataSet->ActiveSystem = false;
    Close();
}

} // namespace Tamberlis::Panels
