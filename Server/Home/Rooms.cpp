/*
 * Keeps the room that an account shows and the parts placed in its rooms. A placed part is stored
 * with its own room, so changing rooms updates one field of the account and leaves each
 * arrangement as it was.
 */
#include "Server/Home/Rooms.h"

#include "Server/Home/Inventory.h"

namespace Tamberlis::Server {

namespace {

// Checks the kind alone; whether the account owns the item is left to the caller.
uint32_t RequestedItem(const Call& call, const char* key, GoodsKind kind) {
    const uint32_t id = call.Body.Id(key);
    Require(call.Tables.Is(id, kind), Refusal::Malformed);
    return id;
}

} // namespace

Reply PullRoom(Call& call) {
    const int64_t room = call.Db.Number("SELECT room FROM accounts WHERE id = ?", call.Account);
    Reply parts = Reply::array();
    for (const Row& row : call.Db.Run("SELECT part FROM placed_parts WHERE account = ? AND room = ? ORDER BY slot",
                                      call.Account, room)) {
        parts.push_back(std::to_string(row.Int(0)));
    }
    return {{"room", std::to_string(room)}, {"addons", std::move(parts)}};
}

Reply ChangeRoom(Call& call) {
    const uint32_t room = RequestedItem(call, "a", GoodsKind::Room);
    Require(Owns(call, room), Refusal::NotOwned);
    call.Db.Run("UPDATE accounts SET room = ? WHERE id = ?", room, call.Account);
    return Ok;
}

Reply ChangeRoomPart(Call& call) {
    // Taking out comes first, so a part named under both keys ends up placed. Removing a part that
    // is not placed changes nothing.
    if (call.Body.Has("b")) {
        call.Db.Run("DELETE FROM placed_parts WHERE account = ? AND part = ?", call.Account,
                    RequestedItem(call, "b", GoodsKind::RoomPart));
    }
    if (call.Body.Has("a")) {
        const uint32_t part = RequestedItem(call, "a", GoodsKind::RoomPart);
        Require(Owns(call, part), Refusal::NotOwned);
        call.Db.Run("REPLACE INTO placed_parts VALUES(?, ?, ?, ?)", call.Account, ItemId::SetHead(part),
                    call.Tables.SlotOf(part), part);
    }
    // Lists the current room, so a part placed in another one does not appear in this answer.
    return PullRoom(call);
}

} // namespace Tamberlis::Server
