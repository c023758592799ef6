/*
 * Lists and changes a user's cards and investments, which are two tables handled alike. Both are
 * listed in id order, and the app names a record by its position in that list. Adding inserts a
 * blank row and fills it through the same store function that an edit uses, so the field mapping
 * stands in one place.
 */
#include "Server/Books/Cards.h"

namespace Tamberlis::Server {

namespace {

using Group = AssetsConfig::LabelTypoType;

/// The kind of the record "a"; the app sends 0 when the user has picked none.
uint32_t RequestedKind(const Call& call, Group group) {
    const uint32_t kind = call.Body.Object("a").Id("Type");
    const AssetsConfig* row = call.Tables.Assets.Find(kind);
    // The group keeps an investment kind off a card and a bank kind off an investment.
    Require(kind == 0 || (row && row->LabelTypo == group), Refusal::Malformed);
    return kind;
}

// Offset 2 gives the third card in the order PullCards lists them. The account is checked here
// because the statements that use the id go by the id alone.
int64_t CardAt(const Call& call, const char* positionKey) {
    return call
        .Existing("SELECT id FROM cards WHERE account = ? ORDER BY id LIMIT 1 OFFSET ?", call.Account,
                  call.Body.Offset(positionKey))
        .Int(0);
}

int64_t InvestmentAt(const Call& call, const char* positionKey) {
    return call
        .Existing("SELECT id FROM investments WHERE account = ? ORDER BY id LIMIT 1 OFFSET ?", call.Account,
                  call.Body.Offset(positionKey))
        .Int(0);
}

Reply StoreCard(const Call& call, int64_t id) {
    const Fields card = call.Body.Object("a");
    // Clears the flag on all the account's cards, and the update below sets it on this one, so
    // that at most one card is the default.
    if (card.Bool("Default")) call.Db.Run("UPDATE cards SET is_default = 0 WHERE account = ?", call.Account);
    // The expressions see the row as it was before the update, so cents in the iif is the old
    // amount. With 5000 cents stored, a "Money" of 50 yuan leaves booked alone, while 60 yuan
    // stores 6000 and takes "SumMoney".
    call.Db.Run(
        "UPDATE cards SET booked = iif(cents = ?1, booked, ?2), cents = ?1, kind = ?3, name = ?4, "
        "is_default = ?5 WHERE id = ?6",
        card.Money("Money"), card.Money("SumMoney"), RequestedKind(call, Group::Bank), card.Text("Name"),
        card.Bool("Default"), id);
    return Ok;
}

Reply StoreInvestment(const Call& call, int64_t id) {
    const Fields investment = call.Body.Object("a");
    // Zero units are allowed.
    Require(investment.Int("Amount") >= 0, Refusal::BadQuantity);
    // Unit prices keep all their decimals: those of funds have four.
    call.Db.Run("UPDATE investments SET kind = ?, name = ?, buy_price = ?, price = ?, units = ? WHERE id = ?",
                RequestedKind(call, Group::Invest), investment.Text("Name"), investment.Price("BuyPrice"),
                investment.Price("CurrentPrice"), investment.Int("Amount"), id);
    return Ok;
}

} // namespace

Reply PullCards(Call& call) {
    Reply cards = Reply::array();
    for (const Row& row :
         call.Db.Run("SELECT kind, name, cents, booked, is_default, stamp FROM cards WHERE account = ? ORDER BY id",
                     call.Account)) {
        cards.push_back({{"Type", row.Int(0)},
                         {"Name", row.Text(1)},
                         {"Money", ToYuan(row.Int(2))},
                         {"SumMoney", ToYuan(row.Int(3))},
                         {"Default", row.Int(4) != 0},
                         {"t", row.Int(5)}});
    }
    return cards;
}

Reply AddCard(Call& call) {
    // The sum goes in with the blank row because StoreCard keeps booked when the amount does not
    // change. A new card with a "Money" of 0 matches the blank row's cents, and its "SumMoney"
    // would otherwise be lost.
    const Cents booked = call.Body.Object("a").Money("SumMoney");
    return StoreCard(call, call.Db.Number("INSERT INTO cards VALUES(NULL, ?, 0, '', 0, ?, 0, ?) RETURNING id",
                                          call.Account, booked, call.Now));
}

Reply EditCard(Call& call) {
    return StoreCard(call, CardAt(call, "b"));
}

Reply DeleteCard(Call& call) {
    // Later cards move up by one: after index 1 of three is deleted, the card that was at 2 is at
    // 1.
    call.Db.Run("DELETE FROM cards WHERE id = ?", CardAt(call, "index"));
    return Ok;
}

Reply PullInvestments(Call& call) {
    Reply investments = Reply::array();
    for (const Row& row :
         call.Db.Run("SELECT kind, name, buy_price, price, units, stamp FROM investments WHERE account = ? ORDER BY id",
                     call.Account)) {
        investments.push_back({{"Type", row.Int(0)},
                               {"Name", row.Text(1)},
                               {"BuyPrice", row.Real(2)},
                               {"CurrentPrice", row.Real(3)},
                               {"Amount", row.Int(4)},
                               {"t", row.Int(5)}});
    }
    return investments;
}

// StoreInvestment overwrites the zeros and the empty name. The stamp keeps the time of adding,
// since no edit touches it.
Reply AddInvestment(Call& call) {
    return StoreInvestment(
        call, call.Db.Number("INSERT INTO investments VALUES(NULL, ?, 0, '', 0, 0, 0, ?) RETURNING id", call.Account,
                             call.Now));
}

Reply EditInvestment(Call& call) {
    return StoreInvestment(call, InvestmentAt(call, "b"));
}

Reply DeleteInvestment(Call& call) {
    call.Db.Run("DELETE FROM investments WHERE id = ?", InvestmentAt(call, "a"));
    return Ok;
}

} // namespace Tamberlis::Server
