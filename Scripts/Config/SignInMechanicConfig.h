/*
 * Describes a row of the table "SignInMechanic": the members ask Column for their data by column
 * name, and nested records serve the columns that pair an item id with its amount.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A sign-in day. The days in use are the server's.
struct SignInMechanicConfig : ConfigRow<SignInMechanicConfig> {
    static constexpr std::string_view Table = "SignInMechanic";

    // Numbering starts at 1, so Test2 is 2 and a zero matches neither name.
    enum class TypoType : int32_t { Test = 1, Test2 };
    struct InfoType : ConfigRecord {
        uint32_t Item = Column("Item", AnyItem);
        int32_t ItemAmount = Column("ItemAmount");
    };
    struct MultipleAwardType : ConfigRecord {
        uint32_t MulAward = Column("MulAward", AnyItem);
        int32_t MulAmount = Column("MulAmount");
    };
    struct FixedAwardType : ConfigRecord {
        uint32_t FixedItem = Column("FixedItem", AnyItem);
        int32_t FixedAmount = Column("FixedAmount");
    };

    uint32_t Id = Column("Id");
    TypoType Typo = Column("Typo");
    std::string Icon = Column("Icon");
    InfoType Info = Column("Info");
    std::string Name = Column("Name");
    // Id and amount share one record, so a list of several awards cannot pair an item with
    // another's amount.
    List<MultipleAwardType> MultipleAward = Column("MultipleAward");
    List<FixedAwardType> FixedAward = Column("FixedAward");
    std::string Extra = Column("Extra");
};

namespace Internal {
using SignInMechanicConfigLoader = ConfigTableLoader<SignInMechanicConfig>;
}

} // namespace Tamberlis::inline Config
