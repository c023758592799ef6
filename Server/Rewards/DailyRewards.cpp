/*
 * Serves two daily rewards that share the claiming step but count their days differently. The
 * sign-in moves on by one day per claimed day, so a skipped day loses nothing, while the activity
 * follows the calendar from the registration day and ends after a week. The two state handlers
 * build the reply from the configured day, then either tell its state or pass it to `Claim`, which
 * lets a `Tally` limit claims to one a day. The pull handlers send the whole configured lists.
 */
#include "Server/Rewards/DailyRewards.h"

#include <algorithm>

#include "Server/Books/Dreams.h"
#include "Server/Home/Inventory.h"
#include "Server/Store/Tally.h"

namespace Tamberlis::Server {

namespace {

constexpr const char* ActivityId = "B1";

/// The app opens the reward popup for `JustClaimed`, so only the reply to a claim may have it.
enum class ActivityState { Claimed = 1, Over = 2, Open = 7, JustClaimed = 8 };

Reply DayJson(const RewardDay& day) {
    return {{"FixedAward", Texts(day.Fixed)}, {"MultipleAward", Texts(day.Choices)}};
}

/// Grants a day's awards and the choice "b", and notes in the reply what was chosen and converted.
void Claim(const Call& call, Tally& claims, const RewardDay& day, Reply& reply) {
    // All checks come before `Grant`. `Add` comes last and makes `Today()` nonzero, which `SignIn`
    // reads afterwards for its state.
    Require(claims.Today() == 0, Refusal::AlreadyClaimed);
    Awards awards = day.Fixed;
    if (!day.Choices.empty()) {
        // A negative number would turn into a huge `size_t`, so the single comparison below covers
        // both ends of the range.
        const auto choice = static_cast<size_t>(call.Body.Offset("b"));
        Require(choice < day.Choices.size(), Refusal::NoSuchRecord);
        awards.push_back(day.Choices[choice]);
        reply["user_opt"] = awards.back().Text();
    }
    reply["Separate"] = Grant(call, awards);
    claims.Add();
}

Day RegistrationDay(const Call& call) {
    return call.DayOf(call.Db.Number("SELECT created FROM accounts WHERE id = ?", call.Account));
}

} // namespace

Reply MayDoAction(Call& call) {
    Require(call.Body.Text("a") == "QianDao", Refusal::Malformed);
    // `SignIn` applies the same test to a claim but refuses with `OverBudget`.
    Require(!OverspentYesterday(call), Refusal::SilentNo);
    return {{"pass", 1}};
}

Reply PullSignInDays(Call& call) {
    Reply days = Reply::array();
    for (const RewardDay& day : call.Game.SignInDays) {
        Reply json = DayJson(day);
        // `days` does not hold this day yet, so its size plus one numbers the days from 1.
        json["Day"] = days.size() + 1;
        json["Info"] = day.Fixed.front().Text();
        json["Extra"] = day.Choices.empty() ? "" : call.Game.SignInPrizeText;
        days.push_back(std::move(json));
    }
    return days;
}

Reply SignIn(Call& call) {
    Tally claims(call, "sign-in");
    // Today's claim is left out, so the index stays the same before and after claiming. With 14
    // days, 9 claims in all and 1 of them today, the index is 8, which gives `today` 2 and
    // `FirstRound` 1. After 14 earlier claims it is 0 again.
    const auto index = static_cast<size_t>(claims.Total() - claims.Today()) % call.Game.SignInDays.size();
    // This is a copy because doubling changes the amount, and the shared rules must stay as they
    // are. `reply` is built first, so its "FixedAward" keeps the plain amount while "today_award"
    // shows the doubled one.
    RewardDay day = call.Game.SignInDays[index];
    Reply reply = DayJson(day);
    if (!call.Body.Flag("a")) {
        Require(!OverspentYesterday(call), Refusal::OverBudget);
        if (call.Body.Flag("d") && day.Choices.empty()) day.Fixed.front().Amount *= 2;
        Claim(call, claims, day, reply);
    }
    reply["stat"] = claims.Today() != 0 ? "8" : "7";
    reply["today"] = index % Rules::DaysPerRound + 1;
    reply["FirstRound"] = index / Rules::DaysPerRound;
    reply["today_award"] = day.Fixed.front().Text();
    return reply;
}

Reply PullActivityDays(Call& call) {
    Reply days = Reply::array();
    for (const RewardDay& day : call.Game.ActivityDays) days.push_back(DayJson(day));
    // The app shows the activity strictly between the two times.
    const Day first = RegistrationDay(call);
    // The 1 is taken off so that the first second of the registration day lies inside the strict
    // bounds. The end is the start of the eighth day.
    return Reply::array({{{"Id", ActivityId},
                          {"Name", call.Game.ActivityName},
                          {"Title", call.Game.ActivityTitle},
                          {"Tips", call.Game.ActivityTips},
                          {"TimeStart", call.StartOf(first) - 1},
                          {"TimeEnd", call.StartOf(first + Rules::DaysPerRound)},
                          {"days", std::move(days)}}});
}

Reply TakeActivity(Call& call) {
    Tally claims(call, "activity");
    const int64_t daysGone = call.Today - RegistrationDay(call);
    // On day 9 after registration the index stops at 6, and 9 > 6 makes the activity over. If the
    // clock is behind the registration day, the index is 0 and the activity counts as open.
    const int64_t index = std::clamp<int64_t>(daysGone, 0, Rules::DaysPerRound - 1);
    const RewardDay& day = call.Game.ActivityDays[static_cast<size_t>(index)];
    const bool over = daysGone > index;
    Reply reply = DayJson(day);
    reply["id"] = ActivityId;
    reply["Day"] = index + 1;
    if (call.Body.Flag("a")) {
        reply["stat"] = over ? ActivityState::Over : claims.Today() != 0 ? ActivityState::Claimed : ActivityState::Open;
    } else {
        Require(!over, Refusal::ActivityOver);
        Claim(call, claims, day, reply);
        reply["stat"] = ActivityState::JustClaimed;
    }
    return Reply::array({std::move(reply)});
}

} // namespace Tamberlis::Server
