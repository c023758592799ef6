/*
 * Books entries in two steps: the user's wishes are noted first, and a wish becomes part of the
 * entries only when its request reached the server. So a wish has to be noted before its request
 * is followed, and a request that matches none fails the test. Additions are matched by remark and
 * changes by day.
 */
#include "Tests/Journeys/Ledger/PlainBooks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

#include "Scripts/Game/Hub/DataSetManager.h"
#include "Tests/Support/Journey.h"

namespace Tamberlis {

// Expects no negative amount, as the sign is put in front by ToString. The remainder keeps two
// digits: 1205 gives "12.05", not "12.5".
std::string PlainEntry::Yuan(std::int64_t cents) {
    return fmt::format("{}.{:02}", cents / 100, cents % 100);
}

std::string PlainEntry::ToString() const {
    return fmt::format("{} {} {}{}{}", DayKey(Day), Remark, IsIncome ? "+" : "-", Yuan(Cents),
                       IsUnnecessary ? " unnecessary" : "");
}

// A move becomes an addition on the new day and a deletion on the old one, which waits for the
// addition's remark. A day holds one change at a time, so a later wish replaces the earlier.
void PlainBooks::WishToChange(const PlainEntry& entry, std::optional<PlainEntry> replacement) {
    const bool isMove = replacement && replacement->Day != entry.Day;
    if (isMove) WishToAdd(*replacement);
    changes[DayKey(entry.Day)] = {entry.Remark, isMove ? std::nullopt : replacement, isMove ? replacement->Remark : ""};
}

// A firm wish for the same day stays as it is; only a missing or optional one is overwritten.
void PlainBooks::Allow(const PlainEntry& edited) {
    const auto day = DayKey(edited.Day);
    if (!changes.contains(day) || changes[day].IsOptional) changes[day] = {edited.Remark, edited, "", true};
}

void PlainBooks::Follow(const Drive::SentRequest& request) {
    if (!request.Name.ends_with("AnBill")) return;
    SCOPED_TRACE(request.Name + request.Body);
    const auto body = Json::parse(request.Body);
    if (request.Name == "addAnBill")
        Add(body["a"], body["b"]["Remark"], request.ReachedServer);
    else
        Replace(body["a"], request.Name == "delAnBill", request.ReachedServer);
}

// Optional wishes go first, so that they are not counted.
int PlainBooks::DropWishes() {
    std::erase_if(changes, [](const auto& change) { return change.second.IsOptional; });
    return static_cast<int>(std::exchange(additions, {}).size() + std::exchange(changes, {}).size());
}

List<PlainEntry> PlainBooks::On(DateTime day) const {
    auto found = entries;
    std::erase_if(found, [day](const PlainEntry& entry) { return entry.Day != day; });
    return found;
}

// The wish is used up even if the request never reached the server, so sending it again needs a
// new wish. Once served, it also frees the deletion that waits for this remark.
void PlainBooks::Add(const std::string& day, const std::string& remark, bool isServed) {
    const auto wish = additions.extract(remark);
    ASSERT_TRUE(wish) << "Nobody asked for it";
    EXPECT_EQ(day, DayKey(wish.mapped().Day));
    if (!isServed) return;
    entries.push_back(wish.mapped());
    for (auto& [from, change] : changes) {
        if (change.Awaits == remark) change.Awaits.clear();
    }
}

void PlainBooks::Replace(const std::string& day, bool isDeletion, bool isServed) {
    const auto wish = changes.extract(day);
    ASSERT_TRUE(wish) << "Nobody asked for it";
    const Change& change = wish.mapped();
    ASSERT_EQ(isDeletion, !change.Replacement);
    // Deleting the old entry before the new one is served could lose both, so a move in that order
    // fails.
    ASSERT_EQ(change.Awaits, "") << "The entry has not arrived on its new day";
    if (!isServed) return;
    const auto entry = std::ranges::find(entries, change.Remark, &PlainEntry::Remark);
    ASSERT_NE(entry, entries.end()) << change.Remark << " is gone already";
    if (isDeletion)
        entries.erase(entry);
    else
        *entry = *change.Replacement;
}

} // namespace Tamberlis
