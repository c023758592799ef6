/*
 * Ranks the labels by use and keeps the ranking both in memory and, as JSON, in the device's
 * preferences. BookkeepingsInit has to run first, since the other methods only work on the list
 * that it fills. A use raises the label's count, after which the whole list is sorted and stored
 * again. The two getters walk the list from the front, so their results inherit its order.
 */
#include "Scripts/Panels/Bookkeeping/LabelRanking.h"

#include <algorithm>
#include <functional>

#include "Platform/Base/Clock.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Json/JsonBinding.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {
namespace {

constexpr const char* PreferenceKey = "Bookkeeping14";

} // namespace

// The quoted names are the keys in the stored text, so a renamed key no longer matches rankings
// already on a device.
List<JsonMember> LabelRanking::Usage::JsonMembers() {
    return {{"id", id}, {"index", index}, {"type", type}, {"time", time}};
}

void LabelRanking::BookkeepingsInit() {
    bookkeepings = Stored();
    // This comes before the check for an empty list, so a ranking whose labels have all left the
    // table also falls back to the defaults.
    std::erase_if(bookkeepings, [](const Usage& usage) { return !BookkeepingLabelConfig::GetConfig(usage.id); });
    if (bookkeepings.empty()) bookkeepings = Defaults();
    Sort();
}

void LabelRanking::SetBookkeepings(std::uint32_t label, Labels::Kind side) {
    for (Usage& usage : bookkeepings) {
        // The row is rewritten whole, so the label moves to the side of this latest use. A count
        // of 2 becomes 3 and passes every label that still has 2.
        if (usage.id == label) usage = {label, usage.index + 1, static_cast<std::uint32_t>(side), Clock::Now().Ticks()};
    }
    // Sorting waits for the end of the loop, because it moves the rows that the loop walks over.
    Sort();
    Preferences::SetString(PreferenceKey, ToJson(bookkeepings, {}, JsonLayout::Indented));
}

// With a count of 4 and six labels on the side, the result is the first four and then More, five
// ids in all. A count of 0 lifts the limit and leaves More out.
List<std::uint32_t> LabelRanking::GetBookkeepings(Labels::Kind side, int count) const {
    List<std::uint32_t> ids;
    for (const Usage& usage : bookkeepings) {
        if (usage.type == static_cast<std::uint32_t>(side) && (count == 0 || ids.Count() < count))
            ids.push_back(usage.id);
    }
    if (count != 0) ids.push_back(More);
    return ids;
}

List<std::uint32_t> LabelRanking::AllOf(Labels::Kind kind) const {
    List<std::uint32_t> ids;
    for (const Usage& usage : bookkeepings) {
        // The kind comes from the table and not from the stored side, which changes with use.
        if (DataSetManager::GetLabelKind(usage.id) == kind) ids.push_back(usage.id);
    }
    return ids;
}

List<LabelRanking::Usage> LabelRanking::Stored() {
    if (!Preferences::HasKey(PreferenceKey)) return {};
    try {
        return FromJson<List<Usage>>(Preferences::GetString(PreferenceKey), DataSetManager::JsonSerializerSettings());
    } catch (const JsonFailure&) {
        // Unreadable text gives the same empty list as a missing key, and BookkeepingsInit answers
        // both with the defaults.
        return {};
    }
}

List<LabelRanking::Usage> LabelRanking::Defaults() {
    auto leaders = BookkeepingLabelConfig::DefaultExpenseLabels();
    std::ranges::copy(BookkeepingLabelConfig::DefaultIncomeLabels(), std::back_inserter(leaders));
    if (leaders.empty()) return {};

    const std::int64_t now = Clock::Now().Ticks();
    List<Usage> ranking;
    for (const auto& label : BookkeepingLabelConfig::All()) {
        const auto side = static_cast<std::uint32_t>(label.LabelTypo);
        const int place = leaders.IndexOf(label.Id);
        // Small offsets from one common time fix the order within equal counts: the third leader
        // gets count 2 and now - 2, a label with id 30 gets count 1 and now - 30. Sorted, the
        // leaders come in their own order, then the rest by rising id. One use lifts such a label
        // to 2 with a later time, ahead of the unused leaders.
        ranking.push_back(place >= 0 ? Usage{label.Id, 2, side, now - place}
                                     : Usage{label.Id, 1, side, now - label.Id});
    }
    return ranking;
}

void LabelRanking::Sort() {
    // The pair compares the count first, so the time decides only between equal counts.
    std::ranges::stable_sort(bookkeepings, std::greater(),
                             [](const Usage& usage) { return std::pair(usage.index, usage.time); });
}

} // namespace Tamberlis::Panels
