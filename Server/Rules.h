#pragma once

#include "Server/Award.h"

namespace Tamberlis::Server {

class Catalog;

/// A day of the sign-in or the activity: all of `Fixed`, and one of `Choices` when there are any.
struct RewardDay {
    Awards Fixed;
    Awards Choices;
};

/// An outcome of a draw: one of `Options`, each as likely as the others.
struct Prize {
    int64_t Weight = 0;
    Awards Options;
};

/// The numbers of the game, as Content/Server/Rules.toml gives them.
struct Rules {
    /// Fails with the key of a value that is missing or names no item.
    static Rules Parse(std::string_view toml, const Catalog& catalog);

    static constexpr int64_t DaysPerRound = 7;

    uint32_t FirstCat = 0;
    uint32_t FirstRoom = 0;
    Awards StartAwards;

    double GaugeStartShare = 0;
    std::vector<double> FallPerHour;
    int64_t GrowthDays = 0;
    int64_t ClothesFromDay = 0;
    std::vector<uint32_t> EarlyClothesSets;
    double VisitorShare = 0;
    Award VisitorAward;
    int64_t SupplyLimit = 0;

    Awards TutorialSingle;
    Awards TutorialTen;
    std::string SignInPrizeText;
    std::vector<RewardDay> SignInDays;
    std::string ActivityName;
    std::string ActivityTitle;
    std::string ActivityTips;
    std::vector<RewardDay> ActivityDays;

    std::vector<Prize> DrawPrizes;
    std::vector<Prize> TenthPrizes;
    int64_t VideosPerDay = 0;
    std::vector<Prize> VideoPrizes;
};

} // namespace Tamberlis::Server
