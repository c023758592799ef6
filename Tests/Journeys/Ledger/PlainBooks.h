#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "Platform/Base/DateTime.h"
#include "Platform/Base/List.h"
#include "Tools/Drive/ScriptedTransport.h"

namespace Tamberlis {

/// An entry as the user means it. No two of a day have the same remark.
struct PlainEntry {
    DateTime Day;
    std::string Remark;
    std::int64_t Cents = 0;
    bool IsIncome = false;
    bool IsUnnecessary = false;

    /// Such as "12.50".
    static std::string Yuan(std::int64_t cents);
    std::string ToString() const;
};

/// What the books should hold. It takes the content of a change from the user, and from the requests only whether one
/// reached the server; a request that the user did not ask for fails the test.
class PlainBooks {
public:
    void WishToAdd(const PlainEntry& entry) { additions[entry.Remark] = entry; }
    /// An edit, a move to the day of the replacement, or without one a deletion.
    void WishToChange(const PlainEntry& entry, std::optional<PlainEntry> replacement);
    /// An edit that the screen may or may not have taken.
    void Allow(const PlainEntry& edited);
    void Follow(const Drive::SentRequest& request);
    /// Forgets the wishes for which no request was sent, and tells how many there were.
    int DropWishes();

    const List<PlainEntry>& All() const { return entries; }
    List<PlainEntry> On(DateTime day) const;

private:
    struct Change {
        std::string Remark;
        std::optional<PlainEntry> Replacement;
        /// Of a move: the remark that the other day has to accept first.
        std::string Awaits;
        bool IsOptional = false;
    };

    void Add(const std::string& day, const std::string& remark, bool isServed);
    void Replace(const std::string& day, bool isDeletion, bool isServed);

    List<PlainEntry> entries;
    /// By remark, and by day.
    std::map<std::string, PlainEntry> additions;
    std::map<std::string, Change> changes;
};

} // namespace Tamberlis
