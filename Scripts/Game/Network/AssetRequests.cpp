/*
 * Exchanges the user's accounts, investments and asset password with the server. The pulls replace
 * a whole list in the shared user data and leave it alone when they get no reply; the changes send
 * one record or position and hand back how they ended, without touching the lists here.
 */
#include "Scripts/Game/Network/Request.h"

namespace Tamberlis::inline Logic {

using Request::Change;

Task<> NetworkManager::PullBankCards() {
    const auto reply =
        co_await Request::Pull<NetworkArrayResponse<Ref<IAssetsDataSet>>>(ListSync::Banks(), "pullCard1");
    if (!reply) co_return;
    auto& user = *DataSetManager::MyUser();
    user.Banks = reply->Arr;
    for (int index = 0; index < user.Banks->Count(); ++index) {
        // With several default cards the last one wins; with none, `BankId` keeps its former
        // value.
        if ((*user.Banks)[index]->Default) user.BankId = index;
    }
}

Task<ChangeResult> NetworkManager::AddBankCard(Ref<IAssetsDataSet> data) {
    return Change("addAnCard1", {{"a", data}});
}

Task<ChangeResult> NetworkManager::EditBankCard(Ref<IAssetsDataSet> data, int index) {
    // The server counts positions from 1, so the first card, index 0, goes out as 1.
    return Change("editAnCard1", {{"a", data}, {"b", index + 1}});
}

Task<ChangeResult> NetworkManager::DeleteBankCard(int index) {
    return Change("delAnCard1", {{"index", index + 1}});
}

Task<> NetworkManager::PullInvestCards() {
    const auto reply =
        co_await Request::Pull<NetworkArrayResponse<Ref<IInvestDataSet>>>(ListSync::Invests(), "pullCard2");
    if (reply) DataSetManager::MyUser()->Invests = reply->Arr;
}

Task<ChangeResult> NetworkManager::AddAssetCard(Ref<IInvestDataSet> data) {
    return Change("addAnCard2", {{"a", data}});
}

Task<ChangeResult> NetworkManager::EditAssetCard(Ref<IInvestDataSet> data, int index) {
    return Change("editAnCard2", {{"a", data}, {"b", index + 1}});
}

Task<ChangeResult> NetworkManager::DeleteAssetCard(int index) {
    return Change("delAnCard2", {{"a", index + 1}});
}

Task<Ref<AssetPassword>> NetworkManager::CheckAssetPassword(std::string md5) {
    return Request::Ask<AssetPassword>("checkPasswd1", {{"a", md5}});
}

Task<Ref<AssetPassword>> NetworkManager::SetAssetPassword(std::string md5) {
    const bool isQuery = md5.empty();
    // A password may be set though the answer is lost, so "there is none" no longer counts as known.
    if (!isQuery && !DataSetManager::MyUser()->AssetHasPsw) DataSetManager::IsAssetPasswordKnown() = false;
    const auto pair = isQuery ? RequestPair("b", 1) : RequestPair("a", md5);
    const auto reply = co_await Request::Ask<AssetPassword>("setPasswd1", {pair});
    if (reply && (isQuery || reply->OK == 1)) {
        // A query takes the server's `Has`, so it can also clear the flag, while a password that
        // was set always raises it. A lost answer to the change of an existing password leaves
        // both flags alone, since there is a password either way.
        DataSetManager::MyUser()->AssetHasPsw = !isQuery || reply->Has;
        DataSetManager::IsAssetPasswordKnown() = true;
    }
    co_return reply;
}

} // namespace Tamberlis::inline Logic
