#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Scripts/Data/Awards.h"
#include "Scripts/Data/Shop.h"
#include "Scripts/Game/Network/NetworkResponse.h"

namespace Tamberlis::inline Logic {

struct PassResponse : NetworkResponse {
    int Pass = 0;

    List<JsonMember> JsonMembers() { return {{"pass", Pass}}; }
};

/// The gift for a complete set; `SuitBonusT` is its item id.
struct OnAwardSuit : NetworkResponse {
    std::string SuitId;
    std::string SuitBonusT;
    int SuitBonusAmount = 0;

    List<JsonMember> JsonMembers() {
        return {{"SuitId", SuitId}, {"SuitBonusT", SuitBonusT}, {"SuitBonusAmount", SuitBonusAmount}};
    }
};

/// The current room and the parts placed in it, as ids in text.
struct ScenesResponse : NetworkResponse {
    std::string Scene;
    List<std::string> Parts;

    List<JsonMember> JsonMembers() { return {{"room", Scene}, {"addons", Parts}}; }
};

struct PullShopItemResponse : NetworkResponse {
    /// By group: rows of [item id, on offer today, bought today].
    SharedMap<std::string, List<List<int>>> Dic;
    SharedList<Ref<IItemDataSet>> Arr;

    List<JsonMember> JsonMembers() { return {{"today", Dic}, {"list", Arr}}; }
};

struct BuyItemResponse : NetworkResponse {
    uint32_t Id = 0;
    /// Present when a cat was adopted.
    std::optional<std::string> ObjectId;
    int64_t Time = 0;
    int Num = 0;
    /// Not 0 when the reply is the bought item's stack.
    int NumAcc = 0;
    /// Not 0 when the purchase grants so much of the currency `Separate`.
    int Amount = 0;
    uint32_t Separate = 0;

    List<JsonMember> JsonMembers() {
        return {{"id", Id},         {"objid", ObjectId}, {"t", Time},           {"num", Num},
                {"numAcc", NumAcc}, {"Amount", Amount},  {"Separate", Separate}};
    }
};

struct ConsumeItemResponse : NetworkResponse {
    int Num = 0;
    int NumAcc = 0;
    std::string Name;
    int Time = 0;
    /// The used item's id.
    std::string ID;
    /// 1 when the visitor comes, with the award `WowboyJingli`.
    int Wowboy = 0;
    std::string WowboyJingli;
    std::string CatObjId;

    List<JsonMember> JsonMembers() {
        return {{"num", Num},
                {"numAcc", NumAcc},
                {"Name", Name},
                {"t", Time},
                {"id", ID},
                {"wowboy", Wowboy},
                {"wowboyJiangli", WowboyJingli},
                {"CatObjId", CatObjId}};
    }
};

struct LuckyDrawResponse : NetworkResponse {
    /// 1 when the tutorial is over.
    int Done = 0;
    /// The awards of a paid draw, and the second items attached to them.
    List<std::string> Arr;
    SeparateRows Seperate;
    int Type = 0;
    /// The awards of a tutorial draw.
    List<std::string> LifeArr;

    List<JsonMember> JsonMembers() {
        return {{"done", Done}, {"b", Arr}, {"Separate", Seperate}, {"a", Type}, {"arr", LifeArr}};
    }
};

/// A tutorial draw's reply, reduced to its awards.
struct GuideLuckyDrawResponse : NetworkResponse {
    List<std::string> Arr;

    List<JsonMember> JsonMembers() { return {{"arr", Arr}}; }
};

/// The award for a watched video.
struct ItemAward : NetworkResponse {
    uint32_t ItemId = 0;
    int num = 0;

    List<JsonMember> JsonMembers() { return {{"ItemId", ItemId}, {"num", num}}; }
};

} // namespace Tamberlis::inline Logic
