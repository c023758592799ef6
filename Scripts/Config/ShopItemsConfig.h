/*
 * Declares the item row, its table globals and static getters for them. The initialisers run in
 * order of declaration and each takes the next cell, so the order of the fields is the layout of
 * the file. The same lines, run with a cursor that takes notes, give the schema. The getters read
 * the app's table and yield zeros and empty lists until it has loaded.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A supply, a currency or an exchange item.
struct ShopItemsConfig : ConfigRow<ShopItemsConfig> {
    static constexpr std::string_view Table = "ShopItems";

    // Values run from 0 for `Fund` to 5 for `Default`, and a cell holds the number, so a name
    // inserted in the middle changes the meaning of rows already packed.
    enum class MoneyType : int32_t { Fund, Cat, Clothes, Bg, Ticket, Default };
    using SeparateType = MoneyType;

    uint32_t Id = Column("Id");
    std::string Name = Column("Name");
    int32_t Rarity = Column("Rarity");
    MoneyType Money = Column("Money");
    int32_t Price = Column("Price");
    // The type is an alias of `MoneyType`, so both columns share one enum and its names.
    SeparateType Separate = Column("Separate");
    int32_t Amount = Column("Amount");
    /// The keeping time in seconds.
    int32_t Conserve = Column("Conserve");
    int32_t ShopAmount = Column("ShopAmount");
    std::string Tips = Column("Tips");
    std::string IconPath = Column("IconPath");
    int32_t EffectTime = Column("EffectTime");
    // Four sets of columns start here, one for each `Taste`; `Reaction::To` copies one of them
    // without its frame column.
    uint32_t Normal_Spine = Column("Normal_Spine", "CatSpineEvent");
    int32_t SpineFrame = Column("SpineFrame");
    int32_t Normal_Drop = Column("Normal_Drop");
    int32_t Normal_Hungry = Column("Normal_Hungry");
    int32_t Normal_Clean = Column("Normal_Clean");
    int32_t Normal_Mood = Column("Normal_Mood");
    uint32_t Like_Spine = Column("Like_Spine", "CatSpineEvent");
    int32_t LikeSpineFrame = Column("LikeSpineFrame");
    int32_t Like_Drop = Column("Like_Drop");
    int32_t Like_Hungry = Column("Like_Hungry");
    int32_t Like_Clean = Column("Like_Clean");
    int32_t Like_Mood = Column("Like_Mood");
    uint32_t Dislike_Spine = Column("Dislike_Spine", "CatSpineEvent");
    int32_t DislikeSpineFrame = Column("DislikeSpineFrame");
    int32_t Dislike_Drop = Column("Dislike_Drop");
    int32_t Dislike_Hungry = Column("Dislike_Hungry");
    int32_t Dislike_Clean = Column("Dislike_Clean");
    int32_t Dislike_Mood = Column("Dislike_Mood");
    uint32_t Special_Spine = Column("Special_Spine", "CatSpineEvent");
    int32_t SpecialSpineFrame = Column("SpecialSpineFrame");
    int32_t Special_Drop = Column("Special_Drop");
    int32_t Special_Hungry = Column("Special_Hungry");
    int32_t Special_Clean = Column("Special_Clean");
    int32_t Special_Mood = Column("Special_Mood");
    std::string Name_EN = Column("Name_EN");
    std::string Tip_EN = Column("Tip_EN");
    std::string Name_JP = Column("Name_JP");
    std::string Tip_JP = Column("Tip_JP");

    // Hides the empty `Globals` of `ConfigRow`, so that `ConfigTable` stores this type instead.
    // The fields take their cells by position from a list apart from the rows.
    struct Globals : ConfigRecord {
        // `Table` is the row class's own name, so these ids refer to rows of this same table.
        List<uint32_t> MoneyItem = Column("MoneyItem", Table);
        uint32_t MiaoMoney = Column("MiaoMoney", Table);
        uint32_t CatMoney = Column("CatMoney", Table);
        uint32_t ClothesMoney = Column("ClothesMoney", Table);
        uint32_t BgMoney = Column("BgMoney", Table);
        uint32_t LotteryMoney = Column("LotteryMoney", Table);
        List<uint32_t> ExchangeItem = Column("ExchangeItem", Table);
    };

    // Gives a reference into the table's globals: a later load replaces the contents, while
    // `Clear` leaves them.
    static const List<uint32_t>& MoneyItem() { return TableGlobals().MoneyItem; }
    static uint32_t MiaoMoney() { return TableGlobals().MiaoMoney; }
    static uint32_t CatMoney() { return TableGlobals().CatMoney; }
    static uint32_t ClothesMoney() { return TableGlobals().ClothesMoney; }
    static uint32_t BgMoney() { return TableGlobals().BgMoney; }
    static uint32_t LotteryMoney() { return TableGlobals().LotteryMoney; }
    static const List<uint32_t>& ExchangeItem() { return TableGlobals().ExchangeItem; }
};

namespace Internal {
using ShopItemsConfigLoader = ConfigTableLoader<ShopItemsConfig>;
}

} // namespace Tamberlis::inline Config
