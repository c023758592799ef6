#pragma once

#include "Scripts/Data/Field.h"

namespace Tamberlis::inline Data {

/// One offer of the shop.
struct ItemDataSet : JsonDataSet {
    JsonField<int> Amount{this, "Amount"};
    JsonField<double> Fake{this, "Fake"};
    JsonField<uint32_t> Id{this, "Id"};
    JsonField<bool> IsSuit{this, "IsSuit"};                    // the head of a clothes or room set
    JsonField<uint32_t> MoneyType{this, "MoneyType", "Money"}; // id of the currency that pays the price
    JsonField<std::string> Name{this, "Name"};
    JsonField<bool> Off{this, "Off"};
    JsonField<int> Price{this, "Price"};
    JsonField<std::string> Separate{this, "Separate"};
    JsonField<SharedList<uint32_t>> Suit{this, "Suit"}; // a set head's pieces
    JsonField<int> SuitBonusAmount{this, "SuitBonusAmount"};
};
using IItemDataSet = ItemDataSet;

/// How many of an item may be bought today, and how many were.
struct ItemNumberDataSet : JsonDataSet {
    JsonField<int> BuyNum{this, "BuyNum"};
    JsonField<uint32_t> Id{this, "Id"};
    JsonField<int> Num{this, "Num"};
};
using IItemNumberDataSet = ItemNumberDataSet;

/// The shop's whole offer; every list keeps the server's order.
struct ItemsDataSet : DataSet {
    Field<SharedMap<std::string, SharedList<Ref<IItemDataSet>>>> Backgrounds{this, "Backgrounds"}; // by set
    Field<SharedMap<std::string, SharedList<Ref<IItemDataSet>>>> Clothes{this, "Clothes"};         // by set
    Field<SharedMap<std::string, SharedList<Ref<IItemDataSet>>>> Items{this, "Items"};             // by first digit
    Field<SharedMap<std::string, SharedList<Ref<IItemNumberDataSet>>>> ItemsNumber{
        this, "ItemsNumber"};                                          // "100", "200", "300"
    Field<SharedList<std::string>> ReachSuitIDS{this, "ReachSuitIDS"}; // heads of the sets whose gift was claimed
};
using IItemsDataSet = ItemsDataSet;

/// One stack of an item that the user holds.
struct InventoryDataSet : JsonDataSet {
    JsonField<int> AccAmount{this, "AccAmount", "numAcc"}; // ever received
    JsonField<int> Amount{this, "Amount", "num"};
    JsonField<int> ArryIndex{this, "ArryIndex"};       // position in the last inventory reply, from 1
    JsonField<std::string> CatObjId{this, "CatObjId"}; // the cat that wears it
    JsonField<DateTime> GetTime{this, "GetTime", "t"};
    JsonField<uint32_t> Id{this, "Id"};
    JsonField<std::string> Name{this, "Name"};
};
using IInventoryDataSet = InventoryDataSet;

/// Everything the user holds. A currency is null until a reply has listed it.
struct InventoriesDataSet : DataSet {
    Field<Ref<IInventoryDataSet>> BgMoney{this, "BgMoney"};
    Field<Ref<IInventoryDataSet>> CatMoney{this, "CatMoney"};
    Field<Ref<IInventoryDataSet>> ClothesMoney{this, "ClothesMoney"};
    Field<SharedMap<std::string, SharedList<Ref<IInventoryDataSet>>>> InventoryInfo{this, "InventoryInfo"}; // by group
    Field<Ref<IInventoryDataSet>> LotteryMoney{this, "LotteryMoney"};
    Field<Ref<IInventoryDataSet>> MiaoMoney{this, "MiaoMoney"};
};
using IInventoriesDataSet = InventoriesDataSet;

} // namespace Tamberlis::inline Data
