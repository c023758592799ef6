/*
 * Describes the rows of the asset table and, beside them, a single record of ids that the program
 * refers to by name. Each member is bound to its column by the name given to Column, and the
 * static getters read the single record.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// A kind of account or investment.
struct AssetsConfig : ConfigRow<AssetsConfig> {
    static constexpr std::string_view Table = "Assets";

    // Bank is 1 and Invest 2; 0 has no name.
    enum class LabelTypoType : int32_t { Bank = 1, Invest };
    // clang-format off
    enum Alias : uint32_t {
        // Only the first value is written out and the rest count up to a0033 = 33, so a name
        // inserted in the middle would shift all that follow.
        a0001 = 1, a0002, a0003, a0004, a0005, a0006, a0007, a0008, a0009, a0010, a0011, a0012, a0013,
        a0014, a0015, a0016, a0017, a0018, a0019, a0020, a0021, a0022, a0023, a0024, a0025, a0026,
        a0027, a0028, a0029, a0030, a0031, a0032, a0033,
    };
    // clang-format on

    uint32_t Id = Column("Id");
    LabelTypoType LabelTypo = Column("LabelTypo");
    std::string Name = Column("Name");
    std::string Icon1 = Column("Icon1");

    struct Globals : ConfigRecord {
        uint32_t AliPay = Column("AliPay", Table);
        uint32_t Wechat = Column("Wechat", Table);
        uint32_t ProvidentFund = Column("ProvidentFund", Table);
        uint32_t HealthInsurance = Column("HealthInsurance", Table);
        /// The kinds that are not drawn as a bank card.
        List<uint32_t> SpecialBank = Column("SpecialBank", Table);
    };

    static uint32_t AliPay() { return TableGlobals().AliPay; }
    static uint32_t Wechat() { return TableGlobals().Wechat; }
    static uint32_t ProvidentFund() { return TableGlobals().ProvidentFund; }
    static uint32_t HealthInsurance() { return TableGlobals().HealthInsurance; }
    // Hands out the list itself by reference, while the getters above return plain ids.
    static const List<uint32_t>& SpecialBank() { return TableGlobals().SpecialBank; }
};

namespace Internal {
using AssetsConfigLoader = ConfigTableLoader<AssetsConfig>;
}

} // namespace Tamberlis::inline Config
