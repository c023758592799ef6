/*
 * Reads an account's cats out of the database and turns them into what the app is shown. CatsOf
 * does the reading, and the other functions go through it: a request's cat is looked up in that
 * list, so another account's cat is never found. Each Cat is a copy of its row, while gauges and
 * worn clothes are fetched separately when CatJson builds a reply. Writes go straight to the
 * database and leave copies that were read earlier as they were.
 */
#include "Server/Home/Cats.h"

#include <algorithm>
#include <cmath>

#include "Server/Home/Inventory.h"

namespace Tamberlis::Server {

namespace {

// Building a Gauge works out its level at this moment, and saving stores that level with the
// present time. The pair settles the fall so far and starts counting afresh; for a new cat it
// stores the starting level.
void SaveGauges(const Call& call, const Cat& cat) {
    for (const Need need : AllNeeds) Gauge(call, cat, need).Save();
}

/// Any supply that the cat does not dislike.
uint32_t DrawWish(const Call& call, const Cat& cat) {
    std::vector<uint32_t> options;
    for (const Goods& goods : call.Tables.AllGoods()) {
        if (goods.Kind == GoodsKind::Supply && !cat.Kind.Dislikes.Contains(goods.Id)) options.push_back(goods.Id);
    }
    return options.at(call.RandomBelow(options.size()));
}

// Grows with each whole day since adoption, up to GrowthDays: after 36 hours one day counts. The
// result is rounded to two decimals, so 3.456 becomes 3.46.
double WeightOf(const Call& call, const Cat& cat) {
    const int64_t days = std::clamp<int64_t>((call.Now - cat.AdoptedAt) / SecondsPerDay, 0, call.Game.GrowthDays);
    return std::round((cat.Kind.Weight + cat.Kind.WeightFactor * static_cast<float>(days)) * 100.0) / 100;
}

/// Those of its likes or dislikes that the user has found out.
Reply Discovered(const Call& call, const Cat& cat, const List<uint32_t>& tastes) {
    Reply items = Reply::array();
    for (const uint32_t item : tastes) {
        // GiveSupply writes these rows per cat, so what one cat has tried reveals nothing about
        // another.
        if (call.Db.Find("SELECT 1 FROM tried_items WHERE cat = ? AND item = ?", cat.Id, item)) items.push_back(item);
    }
    return items;
}

Reply ClothesOf(const Call& call, const Cat& cat) {
    Reply clothes = Reply::object();
    for (const Stack& stack : StacksOf(call)) {
        // Keyed by slot, which works because MakeRoomFor leaves one worn piece in each slot of a
        // cat.
        if (stack.WornBy == cat.Id) clothes[std::to_string(call.Tables.SlotOf(stack.Item))] = stack.Item;
    }
    return clothes;
}

} // namespace

std::vector<Cat> CatsOf(const Call& call) {
    std::vector<Cat> cats;
    // The account stores the kind of its current cat, not a row id, so the last column compares
    // kinds. AdoptCat and Buy take the last element as the newest cat and depend on the order by
    // id.
    for (const Row& row :
         call.Db.Run("SELECT cats.id, kind, name, adopted, wish, wish_day, kind = accounts.cat FROM cats "
                     "JOIN accounts ON accounts.id = account WHERE account = ? ORDER BY cats.id",
                     call.Account)) {
        cats.push_back({row.Int(0), call.Tables.Cats.At(row.Id(1)), row.Text(2), row.Int(3), row.Id(4), row.Int(5),
                        row.Int(6) != 0});
    }
    return cats;
}

// Compares the ids as text, so a malformed id is refused just like one of a cat that is not there.
Cat RequestedCat(const Call& call, const char* key) {
    const std::string objectId = call.Body.Text(key);
    for (const Cat& cat : CatsOf(call)) {
        if (std::to_string(cat.Id) == objectId) return cat;
    }
    throw Refusal::NotOwned;
}

void AdoptCat(const Call& call, uint32_t kind) {
    // The row must exist before the gauges, which are stored under its id. A wish day of 0 lets
    // the cat make a wish as soon as it is listed as the current one.
    call.Db.Run("INSERT INTO cats(account, kind, name, adopted, wish, wish_day) VALUES(?, ?, ?, ?, 0, 0)", call.Account,
                kind, call.Tables.Cats.At(kind).Name, call.Now);
    SaveGauges(call, CatsOf(call).back());
}

Reply CatJson(const Call& call, const Cat& cat) {
    const Gauge food(call, cat, Need::Food);
    const Gauge cleaning(call, cat, Need::Cleaning);
    const Gauge play(call, cat, Need::Play);
    return {
        {"id", cat.Kind.Id},
        {"objid", std::to_string(cat.Id)},
        {"Name", cat.Name},
        {"stat", cat.IsCurrent ? 1 : 0},
        {"want", cat.Wish != 0 ? std::to_string(cat.Wish) : ""},
        {"t", cat.AdoptedAt},
        {"tStat1", cat.AdoptedAt},
        {"food", food.Level()},
        {"clean", cleaning.Level()},
        {"happy", play.Level()},
        {"tBaoHu100", food.BoostedAt()},
        {"tBaoHu200", cleaning.BoostedAt()},
        {"tBaoHu300", play.BoostedAt()},
        {"Weight", WeightOf(call, cat)},
        {"lighten", Discovered(call, cat, cat.Kind.Likes)},
        {"lighten2", Discovered(call, cat, cat.Kind.Dislikes)},
        {"Clothes", ClothesOf(call, cat)},
        {"HasAdopted", true},
    };
}

Reply PullCats(Call& call) {
    Reply cats = Reply::array();
    for (Cat& cat : CatsOf(call)) {
        // A granted wish is set to 0 but its day stays, so the cat wishes for nothing more until
        // the next day.
        if (cat.IsCurrent && cat.WishDay < call.Today) {
            cat.Wish = DrawWish(call, cat);
            call.Db.Run("UPDATE cats SET wish = ?, wish_day = ? WHERE id = ?", cat.Wish, call.Today, cat.Id);
        }
        cats.push_back(CatJson(call, cat));
    }
    return cats;
}

Reply ChooseCat(Call& call) {
    const Cat chosen = RequestedCat(call, "a");
    Require(call.Body.Int("b") == 1, Refusal::Malformed);
    // The gauges of the old cat stop falling here, and those of the new one start.
    for (const Cat& cat : CatsOf(call)) SaveGauges(call, cat);
    // This has to follow the saves, which still need the old cat marked as current. Done earlier,
    // it would count the new cat's idle hours as a fall and drop those of the old one.
    call.Db.Run("UPDATE accounts SET cat = ? WHERE id = ?", chosen.Kind.Id, call.Account);
    return Ok;
}

Reply RenameCat(Call& call) {
    const Cat cat = RequestedCat(call, "a");
    const std::string name = call.Body.Object("b").Text("Name");
    // An empty name brings back the name of the kind.
    call.Db.Run("UPDATE cats SET name = ? WHERE id = ?", name.empty() ? cat.Kind.Name : name, cat.Id);
    return Ok;
}

} // namespace Tamberlis::Server
