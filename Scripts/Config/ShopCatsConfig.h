#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A cat that can be adopted.
struct ShopCatsConfig : ConfigRow<ShopCatsConfig> {
    static constexpr std::string_view Table = "ShopCats";

    enum class GenderType : int32_t { Boy, Girl };
    enum class CurrencyTypoType : int32_t { Fund, Cat, Clothes, Bg, Ticket, Luckydraw };

    uint32_t Id = Column("Id");
    GenderType Gender = Column("Gender");
    std::string Name = Column("Name");
    /// The breed.
    std::string Typo = Column("Typo");
    float Weight = Column("Weight");
    float WeightFactor = Column("WeightFactor");
    std::string Adopt = Column("Adopt");
    std::string GoAway = Column("GoAway");
    /// The story, a paragraph for each day together.
    std::string Background1 = Column("Background1");
    std::string Background2 = Column("Background2");
    std::string Background3 = Column("Background3");
    std::string Background4 = Column("Background4");
    std::string Background5 = Column("Background5");
    std::string Background6 = Column("Background6");
    std::string Background7 = Column("Background7");
    CurrencyTypoType CurrencyTypo = Column("CurrencyTypo");
    int32_t Price = Column("Price");
    /// The full scales of the three gauges.
    int32_t Food_value = Column("Food_value");
    int32_t Clean_value = Column("Clean_value");
    int32_t Happy_value = Column("Happy_value");
    List<uint32_t> Likes = Column("Likes", "ShopItems");
    List<uint32_t> Dislikes = Column("Dislikes", "ShopItems");
    /// The animation set up to the seventh day; `Spine2` follows.
    std::string Spine1 = Column("Spine1");
    /// The skin that the cat wears in its first six days.
    std::string Wound_Skin = Column("Wound_Skin");
    List<uint32_t> Wound_Dress = Column("Wound_Dress", "ShopDecoration");
    std::string Spine2 = Column("Spine2");
    std::string Spine3 = Column("Spine3");
    /// The pictures up to the seventh day, after it, and once the cat has gone away.
    std::string Icon1 = Column("Icon1");
    std::string Icon2 = Column("Icon2");
    std::string Icon3 = Column("Icon3");
    std::string Tip_CN = Column("Tip_CN");
    std::string Name_EN = Column("Name_EN");
    std::string Typo_EN = Column("Typo_EN");
    std::string Adopt_EN = Column("Adopt_EN");
    std::string GoAway_EN = Column("GoAway_EN");
    std::string Background_EN = Column("Background_EN");
    std::string Name_JP = Column("Name_JP");
    std::string Typo_JP = Column("Typo_JP");
    std::string Adopt_JP = Column("Adopt_JP");
    std::string GoAway_JP = Column("GoAway_JP");
    std::string Background_JP = Column("Background_JP");

    struct Globals : ConfigRecord {
        /// The cat that never wears its `Wound_Skin` at home.
        uint32_t NoSpecialSkin = Column("NoSpecialSkin", Table);
    };

    static uint32_t NoSpecialSkin() { return TableGlobals().NoSpecialSkin; }
};

namespace Internal {
using ShopCatsConfigLoader = ConfigTableLoader<ShopCatsConfig>;
}

} // namespace Tamberlis::inline Config
