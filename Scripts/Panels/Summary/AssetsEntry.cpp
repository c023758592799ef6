/*
 * Leads from the summary to the assets. ToAssetsPage asks whether a password exists and either
 * opens the password page or goes straight on; PasswordPageConfirm has the server check the entry,
 * and both routes end in PassPassword.
 */
#include "Scripts/Panels/Summary/AssetsEntry.h"

#include "Scripts/Config/TipsConfig.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Panels/AssetsPassword/AssetsPasswordPanel.h"

namespace Tamberlis::Panels {
namespace {

constexpr int WrongPasswordTip = 21;
constexpr int EnterPasswordTip = 107;

} // namespace

Task<> AssetsEntry::ToAssetsPage() {
    const auto hasPassword = co_await DataSetManager::HasAssetPassword();
    // An empty optional means no answer, unlike a held false, which means no password. The summary
    // may also have been left during the wait.
    if (!hasPassword || !PanelManager::IsShown(PanelId::Summary)) co_return;
    if (*hasPassword) {
        model->TextContent = TipsConfig::At(EnterPasswordTip).Tips;
        model->ActivePassword = true;
        co_return;
    }
    if (!AssetsPasswordPanel::IsPassworld()) PanelManager::Show(PanelId::AssetsPassword);
    PassPassword();
}

Task<> AssetsEntry::PasswordPageConfirm() {
    const auto reply = co_await NetworkManager::CheckAssetPassword(DataSetManager::ToMD5(model->InputPassword));
    // A reply that comes after the page was closed must not open the assets.
    if (!reply || !model->ActivePassword) co_return;
    if (reply->OK == 1)
        PassPassword();
    else
        Prompts::ShowTip(WrongPasswordTip);
}

void AssetsEntry::PasswordPageClose() {
    model->ActivePassword = false;
    model->InputPassword = "";
}

void AssetsEntry::PassPassword() {
    PasswordPageClose();
    PanelManager::Close(PanelId::Summary);
    PanelManager::Show(PanelId::Assets);
}

} // namespace Tamberlis::Panels
