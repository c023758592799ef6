/*
 * Keeps an account's belongings as rows of stacks, with cats in a table of their own. Grant sorts
 * awards by kind: money is added to an existing currency stack, a cat is adopted, and other goods
 * get a row for each piece. Pay takes money out again. OpenPurse has to run first for an account,
 * since both Credit and Pay update currency rows and never create them.
 */
#include "Server/Home/Inventory.h"

#include "Server/Home/Cats.h"

namespace Tamberlis::Server {

namespace {

// The app holds balances in 32 bits.
constexpr int64_t MaxBalance = 999'999'999;
constexpr int64_t MaxDebugPieces = 99;

// The total received starts equal to the amount, and the time stored here is the one from which a
// supply's expiry is counted.
void AddStack(const Call& call, uint32_t item, int64_t amount) {
    call.Db.Run("INSERT INTO stacks(account, item, amount, received_total, received_at) VALUES(?1, ?2, ?3, ?3, ?4)",
                call.Account, item, amount, call.Now);
}

// What goes over the limit is lost: 999,999,990 plus 50 gives 999,999,999. The total received
// grows alongside, and Pay does not lower it.
void Credit(const Call& call, Award money) {
    call.Db.Run(
        "UPDATE stacks SET amount = min(amount + ?1, ?2), received_total = min(received_total + ?1, ?2) "
        "WHERE account = ?3 AND item = ?4",
        money.Amount, MaxBalance, call.Account, money.Item);
}

// Ownership is looked up anew for each piece. If an award holds two of a unique item not yet
// owned, the first is added and the second is turned into its worth.
void GrantPiece(const Call& call, const Goods& goods, Reply& conversions) {
    if (goods.IsUnique() && Owns(call, goods.Id)) {
        Credit(call, goods.Worth);
        conversions.push_back({goods.Worth.Item, goods.Worth.Amount, goods.Id});
    } else if (goods.Kind == GoodsKind::Cat) {
        AdoptCat(call, goods.Id);
    } else {
        AddStack(call, goods.Id, 1);
    }
}

} // namespace

std::vector<Stack> StacksOf(const Call& call) {
    std::vector<Stack> stacks;
    for (const Row& row : call.Db.Run(
             "SELECT id, item, amount, received_total, received_at, worn_by FROM stacks WHERE account = ? ORDER BY id",
             call.Account)) {
        stacks.push_back({row.Int(0), row.Id(1), row.Int(2), row.Int(3), row.Int(4), row.Int(5)});
    }
    return stacks;
}

Reply StackJson(const Call& call, const Stack& stack) {
    return {{"id", stack.Item},      {"Name", call.Tables.At(stack.Item).Name},
            {"num", stack.Amount},   {"numAcc", stack.ReceivedTotal},
            {"t", stack.ReceivedAt}, {"CatObjId", stack.WornBy != 0 ? std::to_string(stack.WornBy) : ""}};
}

// The last moment already counts as expired: received at 1000 with a Conserve of 3600, a supply is
// gone from 4600 on. The kind is tested first because the item table is consulted for supplies
// alone.
bool IsExpired(const Call& call, const Stack& stack) {
    return call.Tables.Is(stack.Item, GoodsKind::Supply) &&
           call.Now >= stack.ReceivedAt + call.Tables.Items.At(stack.Item).Conserve;
}

// Cats have no stack, so their table is searched as well.
bool Owns(const Call& call, uint32_t item) {
    return call.Db
        .Find(
            "SELECT 1 FROM stacks WHERE account = ?1 AND item = ?2 "
            "UNION ALL SELECT 1 FROM cats WHERE account = ?1 AND kind = ?2",
            call.Account, item)
        .has_value();
}

void OpenPurse(const Call& call) {
    for (uint32_t currency = Fund; currency <= Tickets; ++currency) AddStack(call, currency, 0);
}

void Pay(const Call& call, Award price) {
    // The test and the subtraction are one statement, and a missing row in the result means that
    // nothing was taken. A balance of 100 covers a price of 100 and leaves 0.
    const auto paid = call.Db.Find(
        "UPDATE stacks SET amount = amount - ?1 WHERE account = ?2 AND item = ?3 AND amount >= ?1 RETURNING id",
        price.Amount, call.Account, price.Item);
    Require(paid.has_value(), Refusal::TooLittleMoney);
}

Reply Grant(const Call& call, const Awards& awards) {
    Reply conversions = Reply::array();
    for (const Award& award : awards) {
        const Goods& goods = call.Tables.At(award.Item);
        // Exchange goods are never stored: three of them worth 100 each add 300 to the currency
        // they stand for.
        if (goods.Kind == GoodsKind::Currency)
            Credit(call, award);
        else if (goods.Kind == GoodsKind::Exchange)
            Credit(call, {goods.Worth.Item, goods.Worth.Amount * award.Amount});
        else
            for (int64_t piece = 0; piece < award.Amount; ++piece) GrantPiece(call, goods, conversions);
    }
    return conversions;
}

Reply PullInventory(Call& call) {
    Reply stacks = Reply::array();
    // The loop runs over a list read beforehand, so deleting rows does not disturb it, and the
    // reply shows the positions as they are after the deletions.
    for (const Stack& stack : StacksOf(call)) {
        if (IsExpired(call, stack))
            call.Db.Run("DELETE FROM stacks WHERE id = ?", stack.Id);
        else
            stacks.push_back(StackJson(call, stack));
    }
    return stacks;
}

Reply GrantForDebugging(Call& call) {
    Require(call.Settings.DebugGrant, Refusal::SwitchedOff);
    const auto award = Award::Parse(call.Body.Text("a"));
    Require(award && call.Tables.Find(award->Item) && !call.Tables.Is(award->Item, GoodsKind::ClothesSet),
            Refusal::Malformed);
    // A currency is credited in one update however large the amount, whereas pieces are inserted
    // row by row.
    Require(call.Tables.Is(award->Item, GoodsKind::Currency) || award->Amount <= MaxDebugPieces, Refusal::BadQuantity);
    Grant(call, {*award});
    return Ok;
}

} // namespace Tamberlis::Server
