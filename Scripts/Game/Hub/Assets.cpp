/*
 * Runs the user's bank accounts and investments through one set of templates, with the assets
 * password helpers at the end. A CardList table holds what differs between the two lists, and
 * Copy, Add, Edit and Delete take it as their first argument. A change goes through the list's
 * ListSync, then to the server, and touches the stored list only after the server's answer; the
 * move of the default mark is the exception, as it changes the records first and restores them on
 * failure. Edit, Delete and DefaultBankChange first claim the list's positions, because an index
 * means nothing once another change has shifted the cards.
 */
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Platform/Base/Console.h"
#include "Platform/Base/Md5.h"
#include "Platform/Base/Text.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Hub/ListSync.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/PanelEventHandlerId.h"

namespace Tamberlis::inline Logic {
namespace {

/// What the accounts and the investments differ in.
template <class T>
struct CardList {
    // Forms the log lines: verb "Edit", noun "Bank" and index 4 give "EditBankOutOfRange: 4".
    const char* Noun;
    JsonField<SharedList<Ref<T>>> IMyUserDataSet::* Member;
    // A function, not an object, so the table can be constexpr and the sync is fetched when an
    // operation starts.
    Ref<ListSync> (*Sync)();
    Task<ChangeResult> (*SendAdd)(Ref<T>);
    Task<ChangeResult> (*SendEdit)(Ref<T>, int);
    Task<ChangeResult> (*SendDelete)(int);
    int Added;
    int Edited;
    int Deleted;

    // Goes through MyUser() at each call, so it finds the current list even after a new login or a
    // pull. Don't keep the reference across a co_await.
    List<Ref<T>>& Cards() const { return *((*DataSetManager::MyUser()).*Member); }

    /// The card at the position; logs the operation's line when there is none.
    Ref<T> Require(const char* verb, int index) const {
        if (Cards().HasIndex(index)) return Cards()[index];
        Console::Error(fmt::format("{}{}OutOfRange: {}", verb, Noun, index));
        return nullptr;
    }
};

constexpr CardList<IAssetsDataSet> Banks{"Bank",
                                         &IMyUserDataSet::Banks,
                                         ListSync::Banks,
                                         NetworkManager::AddBankCard,
                                         NetworkManager::EditBankCard,
                                         NetworkManager::DeleteBankCard,
                                         PanelEventHandlerId::BankAddRefresh,
                                         PanelEventHandlerId::BankEditRefresh,
                                         PanelEventHandlerId::BankDeleteRefresh};

// The network calls named AssetCard belong to this list, while the type IAssetsDataSet belongs to
// the accounts.
constexpr CardList<IInvestDataSet> Invests{"Invest",
                                           &IMyUserDataSet::Invests,
                                           ListSync::Invests,
                                           NetworkManager::AddAssetCard,
                                           NetworkManager::EditAssetCard,
                                           NetworkManager::DeleteAssetCard,
                                           PanelEventHandlerId::InvestAddRefresh,
                                           PanelEventHandlerId::InvestEditRefresh,
                                           PanelEventHandlerId::InvestDeleteRefresh};

// Fills in what the editing copy can't be relied on to carry. GetBank clears Default in the copy,
// so the stored mark is put back here. With a stored Money of 100 and SumMoney of 130, an edit to
// 100.005 keeps 130, while an edit to 150 leaves the SumMoney that came with the edited card.
void CarryOver(const IAssetsDataSet& stored, IAssetsDataSet& edited) {
    edited.Default = stored.Default;
    if (std::abs(edited.Money - stored.Money) <= 0.01) edited.SumMoney = stored.SumMoney;
}

// BankId is a position, so a removal in front of it must shift it. With BankId 3, deleting
// position 1 gives 2, deleting 3 gives 0 and deleting 5 leaves 3. The index has to be read before
// Remove, as the account can't be found afterwards.
void RemoveBank(const Ref<IAssetsDataSet>& account) {
    auto& bankId = DataSetManager::MyUser()->BankId;
    const int index = Banks.Cards().IndexOf(account);
    if (!Banks.Cards().Remove(account) || index > bankId) return;
    bankId = index == bankId ? 0 : bankId - 1;
}

// Fills a new record from the stored one, so a screen can change its copy while the list stays as
// it is until Edit succeeds.
template <class T>
Ref<T> Copy(CardList<T> list, int index) {
    auto copy = DataSetFactory::Instantiate<T>();
    if (list.Cards().HasIndex(index)) copy->RefreshData(*list.Cards()[index]);
    return copy;
}

template <class T>
Task<bool> Add(CardList<T> list, int index, Ref<T> card) {
    // This only logs; the add goes on. The index is used for the log and the event, while the card
    // itself goes to the end of the list.
    if (index < list.Cards().Count()) Console::Error(fmt::format("{}CardHasAlreadyExist: {}", list.Noun, index));
    const auto sync = list.Sync();
    if (!co_await sync->Ensure()) co_return false;
    const auto outcome = co_await sync->SettleAppend(list.SendAdd(card));
    if (!outcome) co_return false;
    // Only ApplyLocally appends the card here. After another successful outcome the list is left
    // as it stands, and the event is sent either way.
    if (outcome == ListSync::ApplyLocally) list.Cards().push_back(card);
    EventManager::Send(list.Added, index);
    co_return true;
}

template <class T>
Task<bool> Edit(CardList<T> list, int index, Ref<T> card) {
    const auto sync = list.Sync();
    // The claim is a local of the coroutine and so lasts until the edit ends. The card is looked
    // up after this wait, since a pull may have replaced the list during it.
    const auto claim = co_await sync->ClaimPositions();
    const auto stored = claim ? list.Require("Edit", index) : nullptr;
    if (!stored) co_return false;
    // Must come before SendEdit, so that the server receives the carried-over fields too.
    if constexpr (std::is_same_v<T, IAssetsDataSet>) CarryOver(*stored, *card);
    if (!co_await sync->Settle(list.SendEdit(card, index))) co_return false;
    // A listener that fails must not leave the list behind the server's.
    Console::Guard([&] { EventManager::Send(list.Edited, index); });
    // Searches for the old record instead of writing to the index, so nothing is overwritten if
    // that record has left the list by now.
    std::ranges::replace(list.Cards(), stored, card);
    co_return true;
}

template <class T>
Task<bool> Delete(CardList<T> list, int index) {
    const auto sync = list.Sync();
    const auto claim = co_await sync->ClaimPositions();
    const auto stored = claim ? list.Require("Delete", index) : nullptr;
    if (!stored || !co_await sync->Settle(list.SendDelete(index))) co_return false;
    // Accounts need RemoveBank to keep BankId right; no such position is kept here for
    // investments.
    if constexpr (std::is_same_v<T, IAssetsDataSet>) {
        RemoveBank(stored);
    } else {
        list.Cards().Remove(stored);
    }
    EventManager::Send(list.Deleted, index);
    co_return true;
}

/// Moves the mark here and then on the server, one account at a time, and puts it back when either step fails.
Task<ChangeResult> MoveDefaultMark(int fromIndex, int toIndex) {
    const auto from = Banks.Cards()[fromIndex];
    const auto to = Banks.Cards()[toIndex];
    // The old marks are saved, not assumed, because the record at fromIndex need not have carried
    // the mark.
    const std::pair<bool, bool> marks{from->Default, to->Default};
    from->Default = false;
    to->Default = true;
    const auto cleared = co_await NetworkManager::EditBankCard(from, fromIndex);
    // The second account is sent only if the first was accepted; otherwise the first answer
    // becomes the result.
    const auto set = cleared ? co_await NetworkManager::EditBankCard(to, toIndex) : cleared;
    if (set) co_return set;
    from->Default = marks.first;
    to->Default = marks.second;
    // The server has already cleared the first account, so it is sent again with its restored
    // mark. If that fails as well, the server's state is unknown, and Uncertain tells Settle so.
    if (cleared && !co_await NetworkManager::EditBankCard(from, fromIndex)) co_return {ChangeResult::Uncertain};
    co_return set;
}

} // namespace

Ref<IAssetsDataSet> DataSetManager::GetBank(int index) {
    auto copy = Copy(Banks, index);
    copy->Default = false;
    return copy;
}

Task<bool> DataSetManager::AddBanks(int index, Ref<IAssetsDataSet> data) {
    return Add(Banks, index, data);
}

Task<bool> DataSetManager::EditBank(int index, Ref<IAssetsDataSet> data) {
    return Edit(Banks, index, data);
}

Task<bool> DataSetManager::DeleteBank(int index) {
    return Delete(Banks, index);
}

Task<bool> DataSetManager::DefaultBankChange(int preIndex, int index) {
    const auto sync = ListSync::Banks();
    const auto claim = co_await sync->ClaimPositions();
    if (!claim) co_return false;
    // Checked after the claim, because MoveDefaultMark indexes the list without a check of its
    // own.
    if (!Banks.Cards().HasIndex(preIndex) || !Banks.Cards().HasIndex(index)) {
        Console::Error(fmt::format("DefaultBankChangeOutOfRange: {}", index));
        co_return false;
    }
    if (!co_await sync->Settle(MoveDefaultMark(preIndex, index))) co_return false;
    EventManager::Send(PanelEventHandlerId::BankDefaultRefresh, index);
    co_return true;
}

// Adds to the SumMoney of the account at BankId at once, a negative amount lowering it, and sends
// the record without waiting for the answer. Without an account at that position nothing happens.
void DataSetManager::EditDefaultBank(double money) {
    const int index = MyUser()->BankId;
    if (!Banks.Cards().HasIndex(index)) return;
    Banks.Cards()[index]->SumMoney += money;
    NetworkManager::EditBankCard(Banks.Cards()[index], index).Forget();
}

Ref<IInvestDataSet> DataSetManager::GetInvest(int index) {
    return Copy(Invests, index);
}

Task<bool> DataSetManager::AddInvests(int index, Ref<IInvestDataSet> data) {
    return Add(Invests, index, data);
}

Task<bool> DataSetManager::EditInvest(int index, Ref<IInvestDataSet> data) {
    return Edit(Invests, index, data);
}

Task<bool> DataSetManager::DeleteInvest(int index) {
    return Delete(Invests, index);
}

// Keeps the middle 16 of the 32 hex digits, in upper case: "abc" gives 3CD24FB0D6963F7D.
std::string DataSetManager::ToMD5(const std::string& password) {
    return Text::ToUpper(Md5Hex(password).substr(8, 16));
}

Task<std::optional<bool>> DataSetManager::HasAssetPassword() {
    if (!IsAssetPasswordKnown()) co_await NetworkManager::SetAssetPassword("");
    // The flag is read again after the wait, so a request that brought no answer gives nullopt
    // instead of a stale yes or no.
    co_return IsAssetPasswordKnown() ? std::optional(MyUser()->AssetHasPsw()) : std::nullopt;
}

} // namespace Tamberlis::inline Logic
