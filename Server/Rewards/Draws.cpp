/*
 * Hands out the awards that depend on chance, and the fixed ones of the tutorial. `LuckyDraw` and
 * `RewardVideo` choose by weight through `Draw`, and a `Tally` keeps tutorial draws to one each
 * and videos to the daily limit.
 */
#include "Server/Rewards/Draws.h"

#include "Server/Home/Inventory.h"
#include "Server/Store/Tally.h"

namespace Tamberlis::Server {

namespace {

// Each prize owns a stretch of the total as long as its weight. With weights 5, 3 and 2, a roll of
// 6 passes the first, becomes 1 and stops at the second. `Rules::Parse` ensures that weights are
// positive and options exist.
Award Draw(const Call& call, const std::vector<Prize>& prizes) {
    int64_t total = 0;
    for (const Prize& prize : prizes) total += prize.Weight;
    auto roll = static_cast<int64_t>(call.RandomBelow(static_cast<size_t>(total)));
    auto prize = prizes.begin();
    while (roll >= prize->Weight) roll -= prize++->Weight;
    return prize->Options[call.RandomBelow(prize->Options.size())];
}

Tally TutorialDraws(const Call& call, const std::string& name) {
    return {call, "tutorial " + name};
}

} // namespace

Reply TutorialDraw(Call& call) {
    const std::string name = call.Body.Text("a");
    Require(name == "A1" || name == "A2", Refusal::Malformed);
    // This always asks about "A2", whichever name came in "a".
    if (call.Body.Has("b") && call.Body.Flag("b")) return {{"done", TutorialDraws(call, "A2").Total()}};

    const Awards& awards = name == "A1" ? call.Game.TutorialSingle : call.Game.TutorialTen;
    // A repeated request gets the same reply but grants nothing more.
    if (Tally draws = TutorialDraws(call, name); draws.Total() == 0) {
        Grant(call, awards);
        draws.Add();
    }
    return {{"arr", Texts(awards)}};
}

Reply LuckyDraw(Call& call) {
    const int64_t mode = call.Body.Int("a");
    Require(mode == 1 || mode == 2, Refusal::BadQuantity);
    const int64_t count = mode == 1 ? 1 : 10;
    Pay(call, {Tickets, count});
    Awards awards;
    for (int64_t draw = 1; draw <= count; ++draw) {
        // Only a ten-draw gets as far as draw 10, so a single draw never uses `TenthPrizes`.
        awards.push_back(Draw(call, draw == 10 ? call.Game.TenthPrizes : call.Game.DrawPrizes));
    }
    return {{"a", mode}, {"b", Texts(awards)}, {"Separate", Grant(call, awards)}};
}

Reply RewardVideo(Call& call) {
    Require(call.Body.Text("IsReward") == "1", Refusal::VideoNotWatched);
    Tally videos(call, "video");
    Require(videos.Today() < call.Game.VideosPerDay, Refusal::NoMoreVideos);
    const Award award = Draw(call, call.Game.VideoPrizes);
    Grant(call, {award});
    videos.Add();
    return {{"ItemId", award.Item}, {"num", award.Amount}};
}

} // namespace Tamberlis::Server
