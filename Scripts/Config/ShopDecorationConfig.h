#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A piece of clothing, a room, a part of a room, or the head of a clothes set.
struct ShopDecorationConfig : ConfigRow<ShopDecorationConfig> {
    static constexpr std::string_view Table = "ShopDecoration";

    // clang-format off
    enum class PartsTypoType : int32_t {
        Name = 1, Body, Head, Bg, Hand, Collar, Weather, Bed, Chime1, Chime2, Chime3, Chime4, Vase1, Vase2, Shelf,
        Decoration1, Decoration2, Decoration3, Decoration4, Decoration5, Wound,
    };
    // clang-format on
    enum class MoneyType : int32_t { Fund, Cat, Clothes, Bg, Ticket, Default };
    using SeperateTypoType = MoneyType;

    uint32_t Id = Column("Id");
    std::string SuitPrize = Column("SuitPrize");
    std::string Name = Column("Name");
    int32_t Rarity = Column("Rarity");
    /// The slot, which holds one part at a time; `Bg` marks a room.
    PartsTypoType PartsTypo = Column("PartsTypo");
    MoneyType Money = Column("Money");
    int32_t Price = Column("Price");
    SeperateTypoType SeperateTypo = Column("SeperateTypo");
    int32_t Amount = Column("Amount");
    int32_t ShopAmount = Column("ShopAmount");
    std::string IconPath = Column("IconPath");
    std::string Skin = Column("Skin");
    std::string Tip_CN = Column("Tip_CN");
    std::string Name_EN = Column("Name_EN");
    std::string Tip_EN = Column("Tip_EN");
    std::string Name_JP = Column("Name_JP");
    std::string Tip_JP = Column("Tip_JP");
    /// Where the part comes to rest when its room scrolls to it.
    int32_t Amendment = Column("Amendment");
};

namespace Internal {
using ShopDecorationConfigLoader = ConfigTableLoader<ShopDecorationConfig>;
}

} // namespace Tamberlis::inline Config
