/*
 * Uses one position of the inventory. Clothing merely changes its wearer, while a supply raises
 * the cat's gauges, is used up and may then bring a visitor. In both branches the refusals come
 * before the first write. The stack in memory is a copy that is changed along with the database,
 * so that the reply shows the state after the use.
 */
#include "Server/Home/ItemUse.h"

#include <algorithm>

#include "Scripts/Config/Reaction.h"
#include "Server/Home/Cats.h"
#include "Server/Home/Inventory.h"
#include "Server/Store/Tally.h"

namespace Tamberlis::Server {

namespace {

Stack RequestedStack(const Call& call) {
    const auto stacks = StacksOf(call);
    const auto index = static_cast<size_t>(call.Body.Offset("a"));
    // The app names both the position and the item, because positions shift when stacks vanish. If
    // the two disagree, its list is out of date and the wrong piece would be used.
    Require(index < stacks.size() && stacks[index].Item == call.Body.Id("Id"), Refusal::BagChanged);
    return stacks[index];
}

void GiveSupply(const Call& call, const Stack& stack, const Cat& cat) {
    const auto served = static_cast<Need>(ItemId::Kind(stack.Item));
    Require(!IsExpired(call, stack), Refusal::Expired);
    // Just the gauge that the supply serves must have room; the others may be full, as Raise stops
    // at the top.
    Require(Gauge(call, cat, served).Share() < 1, Refusal::CatIsContent);

    const auto reaction = Reaction::To(call.Tables.Items.At(stack.Item), &cat.Kind, std::to_string(cat.Wish));
    // Paired by index with AllNeeds, so both must keep the order food, cleaning, play.
    const std::array gains = {reaction.Hungry, reaction.Clean, reaction.Mood};
    for (size_t i = 0; i < AllNeeds.size(); ++i) {
        Gauge gauge(call, cat, AllNeeds[i]);
        gauge.Raise(gains[i]);
        // Boost sets a field of the object, so it has to come before the save.
        if (AllNeeds[i] == served && reaction.Kind == Taste::Special) gauge.Boost();
        gauge.Save();
    }
    // Another supply than the one wished for leaves the wish standing.
    call.Db.Run("UPDATE cats SET wish = 0 WHERE id = ? AND wish = ?", cat.Id, stack.Item);
    call.Db.Run("REPLACE INTO tried_items VALUES(?, ?)", cat.Id, stack.Item);
    call.Db.Run("DELETE FROM stacks WHERE id = ?", stack.Id);
}

/// Once a day a visitor rewards a cat that wants for nothing.
bool ReceiveVisitor(const Call& call, const Cat& cat) {
    Tally visits(call, "visitor");
    const auto wanting = [&](Need need) { return Gauge(call, cat, need).Share() < call.Game.VisitorShare; };
    // The gauges are read afresh, so this must run after GiveSupply has saved them. A day on which
    // the cat still wants something is not used up, and a later supply can bring the visitor.
    if (visits.Today() != 0 || std::ranges::any_of(AllNeeds, wanting)) return false;
    visits.Add();
    Grant(call, {call.Game.VisitorAward});
    return true;
}

void SetWearer(const Call& call, const Stack& stack, int64_t cat) {
    call.Db.Run("UPDATE stacks SET worn_by = ? WHERE id = ?", cat, stack.Id);
}

/// Frees the slot of a piece on the cat, and gives the cat's id.
int64_t MakeRoomFor(const Call& call, uint32_t piece, const Cat& cat) {
    // Days count from 1: a cat adopted 30 hours ago is in its second day.
    const int64_t dayTogether = (call.Now - cat.AdoptedAt) / SecondsPerDay + 1;
    Require(dayTogether >= call.Game.ClothesFromDay ||
                std::ranges::count(call.Game.EarlyClothesSets, ItemId::Group(piece)) != 0,
            Refusal::TooEarlyForClothes);
    // If the cat already wears this very piece, it is taken off here and put back on by UseItem.
    for (const Stack& worn : StacksOf(call)) {
        if (worn.WornBy == cat.Id && call.Tables.SlotOf(worn.Item) == call.Tables.SlotOf(piece)) {
            SetWearer(call, worn, 0);
        }
    }
    return cat.Id;
}

} // namespace

Reply UseItem(Call& call) {
    Stack stack = RequestedStack(call);
    bool visitor = false;
    if (call.Tables.Is(stack.Item, GoodsKind::Clothes)) {
        // A stack has one wearer, so a piece worn by another cat moves over to this one.
        stack.WornBy = call.Body.Has("CatEat") ? MakeRoomFor(call, stack.Item, RequestedCat(call, "CatEat")) : 0;
        SetWearer(call, stack, stack.WornBy);
    } else {
        Require(call.Tables.Is(stack.Item, GoodsKind::Supply), Refusal::Malformed);
        const Cat cat = RequestedCat(call, "CatEat");
        GiveSupply(call, stack, cat);
        visitor = ReceiveVisitor(call, cat);
        // The row is already deleted; the 0 tells the app that nothing is left.
        stack.Amount = 0;
    }
    Reply reply = StackJson(call, stack);
    reply["id"] = std::to_string(stack.Item);
    reply["wowboy"] = visitor ? 1 : 0;
    reply["wowboyJiangli"] = visitor ? call.Game.VisitorAward.Text() : "";
    return reply;
}

} // namespace Tamberlis::Server
