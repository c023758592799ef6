#pragma once

#include <string_view>

#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

/// One prize, and the second item that the server may have attached to it.
struct AwardDataSet : DataSet {
    Field<uint32_t> OriginId{this, "OriginId"};
    Field<int> OriginNum{this, "OriginNum"};
    Field<uint32_t> SeparateId{this, "SeparateId"}; // 0: none
    Field<int> SeparateNum{this, "SeparateNum"};
};
using IAwardDataSet = AwardDataSet;

using AwardList = List<Ref<IAwardDataSet>>;
/// Rows of [second item id, second amount, prize item id].
using SeparateRows = List<SharedList<uint32_t>>;

/// The prizes that wait for the reward popup, which empties the list.
struct LuckyDrawDataSet : DataSet {
    Field<SharedList<Ref<IAwardDataSet>>> LuckyDrawAward{this, "LuckyDrawAward"};
};
using ILuckyDrawDataSet = LuckyDrawDataSet;

Ref<IAwardDataSet> MakeAward(uint32_t id, int amount);
/// The award of a text "itemId,amount"; null when it is not such a text.
Ref<IAwardDataSet> ParseAward(std::string_view text);
/// The awards of such texts; a malformed one is logged and skipped.
Ref<AwardList> ParseAwards(const List<std::string>& texts);
/// Gives each row's second item to the first award of the row's prize; a short row is logged and skipped.
void AttachSeparate(const AwardList& awards, const SeparateRows& rows);

} // namespace Tamberlis::inline Data
