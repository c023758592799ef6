/*
 * Turns the text of the rules file into a `Rules` and checks the values as it reads them. An
 * `Entry` wraps one node with its path and the catalog; indexing it goes deeper, and the `As`
 * methods convert it. `AsList` and the `Read` overloads call each other, so lists of days and
 * prizes with awards inside are read by the same means. The first bad value throws an error with
 * its path, so a half-filled `Rules` never gets out.
 */
#include "Server/Rules.h"

#include <fmt/format.h>
#include <toml++/toml.h>

#include "Server/Catalog.h"

namespace Tamberlis::Server {

namespace {

/// A value of the rules file, which knows its path for error messages.
class Entry {
public:
    Entry(toml::node_view<const toml::node> node, std::string path, const Catalog& catalog)
        : node(node), path(std::move(path)), catalog(catalog) {}

    // A missing key gives an empty node and no error yet. The error comes on conversion, when the
    // path is complete, such as "Rules.Cats.StartShare".
    Entry operator[](std::string_view key) const { return {node[key], fmt::format("{}.{}", path, key), catalog}; }

    template <class T>
    T As() const {
        // toml++ converts only without loss: a whole number passes as a `double`, but a negative
        // one does not pass as a `uint32_t`.
        Expect(node.value<T>().has_value());
        return *node.value<T>();
    }

    /// The elements of an array that is not empty and, if `count` is given, has so many.
    template <class T>
    std::vector<T> AsList(size_t count = 0) const {
        const auto* array = node.as_array();
        Expect(array && !array->empty() && (count == 0 || array->size() == count));
        std::vector<T> list(array->size());
        // The type of the element picks the `Read` overload. The index goes into the path, as in
        // "Rules.Draw.Prizes[2].Weight".
        for (size_t i = 0; i < list.size(); ++i) Entry(node[i], fmt::format("{}[{}]", path, i), catalog).Read(list[i]);
        return list;
    }

    uint32_t AsItem(GoodsKind kind) const {
        Expect(catalog.Is(As<uint32_t>(), kind));
        return As<uint32_t>();
    }

    Award AsAward() const {
        const auto award = Award::Parse(As<std::string>());
        Expect(award && catalog.Find(award->Item));
        return *award;
    }

private:
    void Expect(bool valid) const {
        if (!valid) throw std::runtime_error(fmt::format("Missing or invalid value {}", path));
    }

    // Serves plain values. For an award, a day or a prize, the overloads below win because they
    // are not templates.
    template <class T>
    void Read(T& value) const {
        value = As<T>();
    }
    void Read(Award& award) const { award = AsAward(); }

    void Read(RewardDay& day) const {
        day.Fixed = (*this)["Awards"].AsList<Award>();
        // Choices may be left out, but a list that is present must not be empty. `Awards` is
        // required, so `Fixed.front()` is valid for every day.
        if (node["Choices"]) day.Choices = (*this)["Choices"].AsList<Award>();
    }

    void Read(Prize& prize) const {
        prize.Weight = (*this)["Weight"].As<int64_t>();
        // "Any" stands for one piece of any matching goods on sale; without it the prize has the
        // single option "Award".
        prize.Options = node["Any"] ? OnSale((*this)["Any"].As<int32_t>()) : Awards{(*this)["Award"].AsAward()};
        // `Draw` relies on both conditions: it needs a total above 0 and an option to pick.
        Expect(prize.Weight > 0 && !prize.Options.empty());
    }

    Awards OnSale(int32_t firstDigit) const {
        Awards options;
        for (const Goods& goods : catalog.AllGoods()) {
            if (goods.OnSale && ItemId::Kind(goods.Id) == firstDigit && goods.Kind != GoodsKind::Exchange &&
                goods.Kind != GoodsKind::Room) {
                options.push_back({goods.Id, 1});
            }
        }
        return options;
    }

    toml::node_view<const toml::node> node;
    std::string path;
    const Catalog& catalog;
};

} // namespace

Rules Rules::Parse(std::string_view toml, const Catalog& catalog) {
    // The entries only view this table, so it has to outlive them; the values are copied out.
    const toml::table table = toml::parse(toml);
    const Entry file(toml::node_view<const toml::node>(table), "Rules", catalog);
    // The initializers must keep the order of the fields in `Rules`. The fixed list lengths are
    // relied on elsewhere: `TakeActivity` uses indexes up to `DaysPerRound` - 1 without a check of
    // its own.
    return {
        .FirstCat = file["NewAccount"]["Cat"].AsItem(GoodsKind::Cat),
        .FirstRoom = file["NewAccount"]["Room"].AsItem(GoodsKind::Room),
        .StartAwards = file["NewAccount"]["Awards"].AsList<Award>(),
        .GaugeStartShare = file["Cats"]["StartShare"].As<double>(),
        .FallPerHour = file["Cats"]["FallPerHour"].AsList<double>(3),
        .GrowthDays = file["Cats"]["GrowthDays"].As<int64_t>(),
        .ClothesFromDay = file["Cats"]["ClothesFromDay"].As<int64_t>(),
        .EarlyClothesSets = file["Cats"]["EarlyClothesSets"].AsList<uint32_t>(),
        .VisitorShare = file["Cats"]["VisitorShare"].As<double>(),
        .VisitorAward = file["Cats"]["VisitorAward"].AsAward(),
        .SupplyLimit = file["Shop"]["SupplyLimit"].As<int64_t>(),
        .TutorialSingle = file["Tutorial"]["A1"].AsList<Award>(1),
        .TutorialTen = file["Tutorial"]["A2"].AsList<Award>(10),
        .SignInPrizeText = file["SignIn"]["PrizeText"].As<std::string>(),
        .SignInDays = file["SignIn"]["Days"].AsList<RewardDay>(2 * DaysPerRound),
        .ActivityName = file["Activity"]["Name"].As<std::string>(),
        .ActivityTitle = file["Activity"]["Title"].As<std::string>(),
        .ActivityTips = file["Activity"]["Tips"].As<std::string>(),
        .ActivityDays = file["Activity"]["Days"].AsList<RewardDay>(DaysPerRound),
        .DrawPrizes = file["Draw"]["Prizes"].AsList<Prize>(),
        .TenthPrizes = file["Draw"]["TenthPrizes"].AsList<Prize>(),
        .VideosPerDay = file["Video"]["DailyLimit"].As<int64_t>(),
        .VideoPrizes = file["Video"]["Prizes"].AsList<Prize>(),
    };
}

} // namespace Tamberlis::Server
