/*
 * Turns award texts into data sets and pairs prizes with second items. AttachSeparate changes
 * awards already in the list, so the list must be filled before it runs.
 */
#include "Scripts/Data/Awards.h"

#include <algorithm>

#include "Platform/Base/Console.h"
#include "Platform/Base/Parse.h"
#include "Platform/Base/Text.h"
#include "Scripts/Data/DataSetFactory.h"

namespace Tamberlis::inline Data {

Ref<IAwardDataSet> MakeAward(uint32_t id, int amount) {
    // Used without a null check because the factory's registry holds this type; without that entry
    // the result would be null.
    auto award = DataSetFactory::Instantiate<IAwardDataSet>();
    award->OriginId = id;
    award->OriginNum = amount;
    return award;
}

Ref<IAwardDataSet> ParseAward(std::string_view text) {
    const auto fields = Text::Split(text, ',');
    // Further fields are ignored: "7,2,9" still gives 2 of item 7.
    if (fields.Count() < 2) return nullptr;
    const auto id = TryParse<uint32_t>(fields[0]);
    const auto amount = TryParse<int>(fields[1]);
    return id && amount ? MakeAward(*id, *amount) : nullptr;
}

Ref<AwardList> ParseAwards(const List<std::string>& texts) {
    auto awards = New<AwardList>();
    for (const auto& text : texts) {
        if (auto award = ParseAward(text)) {
            awards->push_back(award);
        } else {
            Console::Warn("Skipped a malformed award: " + text);
        }
    }
    return awards;
}

void AttachSeparate(const AwardList& awards, const SeparateRows& rows) {
    for (const auto& shared : rows) {
        const auto& row = *shared;
        if (row.Count() < 3) {
            Console::Warn("Skipped a replacement row of fewer than three numbers");
            continue;
        }
        // Row [30, 2, 7] attaches 2 of item 30 to the first award of item 7; a later row for the
        // same prize overwrites it.
        const auto award = std::ranges::find(awards, row[2], [](const auto& each) { return each->OriginId(); });
        if (award == awards.end()) continue;
        (*award)->SeparateId = row[0];
        (*award)->SeparateNum = static_cast<int>(row[1]);
    }
}

} // namespace Tamberlis::inline Data
