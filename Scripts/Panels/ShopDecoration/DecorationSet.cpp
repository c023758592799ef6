/*
 * Groups the shop's offers into sets and counts how much of each the user owns. AllOf splits each
 * group of a shelf into a header and its parts, and the card makers read the result through
 * Progress and ShowGift. ClaimGift adds to the same list of claimed ids that ShowGift reads, so
 * cards made afterwards show the gift as claimed.
 */
#include "Scripts/Panels/ShopDecoration/DecorationSet.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Parse.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"

namespace Tamberlis::Panels {
namespace {

void AddPart(DecorationSet& set, const IItemDataSet& offer) {
    const bool isOwned = DataSetManager::IsItemHas(offer.Id);
    set.Owned += isOwned;
    // Counted before the row is looked up: of five parts with one row missing, Total is 5 and
    // Parts holds 4.
    ++set.Total;
    if (const auto* row = ShopDecorationConfig::GetConfig(offer.Id))
        set.Parts.push_back({offer.Id, offer.Name, row->IconPath, ToText(offer.Price()), offer.MoneyType, isOwned});
}

} // namespace

List<DecorationSet> DecorationSet::AllOf(const OrderedMap<std::string, SharedList<Ref<IItemDataSet>>>& shelf) {
    List<DecorationSet> sets;
    for (const auto& offers : shelf.Values()) {
        DecorationSet set;
        for (const auto& offer : *offers) {
            // The header may stand anywhere among the offers; if there are several, the last one
            // wins.
            if (offer->IsSuit)
                set.Header = offer;
            else
                AddPart(set, *offer);
        }
        if (set.Header) sets.push_back(set);
    }
    return sets;
}

Task<bool> DecorationSet::ClaimGift(std::uint32_t headerId) {
    const auto gift = co_await NetworkManager::AwardSuit(static_cast<int>(headerId));
    if (!gift) co_return false;
    // Noted here at once, without pulling the shop again.
    DataSetManager::ShopItems()->ReachSuitIDS->push_back(ToText(headerId));
    NetworkManager::PullInventory().Forget();
    if (const auto itemId = TryParse<std::uint32_t>(gift->SuitBonusT))
        DataSetManager::GetLuckyHearten(*itemId, gift->SuitBonusAmount, PromptType::SuitAward);
    co_return true;
}

std::string DecorationSet::Progress() const {
    return Format("{0}/{1}", Owned, Total);
}

void DecorationSet::ShowGift(SetElement& card) const {
    const bool isClaimed = DataSetManager::ShopItems()->ReachSuitIDS->Contains(ToText(Header->Id()));
    // Exactly one of the three is on: 3 of 4 owned gives the first, 4 of 4 the second, and a claim
    // the third, whatever the counts.
    card.ActiveGift1 = !isClaimed && Owned != Total;
    card.ActiveGift2 = !isClaimed && Owned == Total;
    card.ActiveGift3 = isClaimed;
}

} // namespace Tamberlis::Panels
