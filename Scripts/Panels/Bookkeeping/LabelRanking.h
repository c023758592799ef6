#pragma once

#include <cstdint>

#include "Platform/Json/JsonSettings.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels {

/// The labels by how often, and then by how lately, they were used on this device.
class LabelRanking {
public:
    /// The label that stands for all the others on a bar.
    static constexpr std::uint32_t More = BookkeepingLabelConfig::bt0001;

    /// Reads the stored ranking; without a readable one, the table's default labels lead.
    void BookkeepingsInit();
    /// Counts a use of the label, and stores the ranking.
    void SetBookkeepings(std::uint32_t label, Labels::Kind side);

    /// The first so many labels that were last used on that side, and then More; with 0, all of them.
    List<std::uint32_t> GetBookkeepings(Labels::Kind side, int count) const;
    /// Every label that the table gives that kind.
    List<std::uint32_t> AllOf(Labels::Kind kind) const;

private:
    struct Usage {
        std::uint32_t id = 0;
        /// The number of uses.
        std::uint32_t index = 0;
        /// The side, and the ticks of the local clock, of the last use.
        std::uint32_t type = 0;
        std::int64_t time = 0;

        List<JsonMember> JsonMembers();
    };

    static List<Usage> Stored();
    static List<Usage> Defaults();
    void Sort();

    List<Usage> bookkeepings;
};

} // namespace Tamberlis::Panels
