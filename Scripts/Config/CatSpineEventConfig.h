/*
 * Describes the cat's animations, with the sounds for each, and groups their ids by occasion in
 * one shared record. CatSpine and BookKeepingCat take their next animation from these groups.
 */
#pragma once

#include "Scripts/Config/ConfigTable.h"

namespace Tamberlis::inline Config {

/// An animation of the cat.
struct CatSpineEventConfig : ConfigRow<CatSpineEventConfig> {
    static constexpr std::string_view Table = "CatSpineEvent";

    uint32_t Id = Column("Id");
    std::string Name = Column("Name");
    /// The clips to draw from at the first to fourth "meow" event.
    List<std::string> Sound1 = Column("Sound1");
    List<std::string> Sound2 = Column("Sound2");
    List<std::string> Sound3 = Column("Sound3");
    List<std::string> Sound4 = Column("Sound4");

    struct Globals : ConfigRecord {
        // Must not be empty: CatSpine::Walk plays the first entry when a step would leave the
        // limits.
        List<uint32_t> CatNormalIdle = Column("CatNormalIdle", Table);
        List<uint32_t> CatNormalTouch = Column("CatNormalTouch", Table);
        // The first entry also replaces the hat animation for a cat without a hat, so the order
        // matters and the list needs an entry.
        List<uint32_t> CatBookkeepingIdle = Column("CatBookkeepingIdle", Table);
        // Of these, only id 186 makes CatSpine move the cat; the others play on the spot.
        List<uint32_t> CatNormalwalk = Column("CatNormalwalk", Table);
        // CatSpine uses just the first entry of each sleep list. If it is 108, the whole sequence
        // of falling asleep, sleeping and waking runs.
        List<uint32_t> CatNormalsleep = Column("CatNormalsleep", Table);
        List<uint32_t> CatNormalsleep2 = Column("CatNormalsleep2", Table);
        uint32_t CatHat = Column("CatHat", Table);
        uint32_t CatBookkeepingSad = Column("CatBookkeepingSad", Table);
    };

    static const List<uint32_t>& CatNormalIdle() { return TableGlobals().CatNormalIdle; }
    static const List<uint32_t>& CatNormalTouch() { return TableGlobals().CatNormalTouch; }
    static const List<uint32_t>& CatBookkeepingIdle() { return TableGlobals().CatBookkeepingIdle; }
    static const List<uint32_t>& CatNormalwalk() { return TableGlobals().CatNormalwalk; }
    static const List<uint32_t>& CatNormalsleep() { return TableGlobals().CatNormalsleep; }
    static const List<uint32_t>& CatNormalsleep2() { return TableGlobals().CatNormalsleep2; }
    static uint32_t CatHat() { return TableGlobals().CatHat; }
    static uint32_t CatBookkeepingSad() { return TableGlobals().CatBookkeepingSad; }
};

namespace Internal {
using CatSpineEventConfigLoader = ConfigTableLoader<CatSpineEventConfig>;
}

} // namespace Tamberlis::inline Config
