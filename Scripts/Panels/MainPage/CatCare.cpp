/*
 * Handles supplies on the main page: the info card, the drag that feeds, washes or amuses the cat,
 * and the particles. The open page's classification decides which of three values applies
 * throughout. A drag runs from DragBeginEvent through DragEvent to DragEndEvent, with
 * ActiveItemMove as the sign that it is still on, and ends in a ConsumeItem request.
 * CatSpineParticle creates the particles and CatSpineParticleMove later sends them off.
 */
#include "Scripts/Panels/MainPage/CatCare.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Random.h"
#include "Platform/Input/PointerEvent.h"
#include "Scripts/Config/Reaction.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::Panels {
namespace {

using MoveType = DOCatParticle::MoveType;

constexpr int ContentTip = 5;
constexpr int ParticleSprites = 10;

/// The one of the three that belongs to that kind of supply.
template <class T>
T ByKind(ItemKind kind, T food, T clean, T toys) {
    // Every kind but Food and Clean gets the toys value, so the drag and particle methods test
    // IsSupply before relying on it.
    return kind == ItemKind::Food ? food : kind == ItemKind::Clean ? clean : toys;
}

// Null if the current pet has no row; BtnUseItem and CatSpineParticle stop in that case.
const ShopCatsConfig* CatRow() {
    return ShopCatsConfig::GetConfig(DataSetManager::MyUser()->PetID);
}

Reaction ReactionTo(const ShopItemsConfig& item) {
    return Reaction::To(item, CatRow(), DataSetManager::GetPetInfo(0)->FavoriteItem);
}

bool IsContent(ItemKind kind, const IPetDataSet& cat, const ShopCatsConfig& row) {
    const float value = ByKind(kind, cat.HungryValue(), cat.CleanValue(), cat.MoodValue());
    // Reaching the maximum is enough: with a Food_value of 100, a cat at 100 is content and one at
    // 99 can still eat.
    return value >= static_cast<float>(ByKind(kind, row.Food_value, row.Clean_value, row.Happy_value));
}

/// Items 20… wash the head, and items 21… the body.
MoveType CleaningShake(std::uint32_t itemId) {
    const std::string id = std::to_string(itemId);
    return id.starts_with("20") ? MoveType::Clean1 : id.starts_with("21") ? MoveType::Clean2 : MoveType::Default;
}

} // namespace

void CatCare::ShowItemTips(std::uint32_t itemId) {
    const ShopItemsConfig& item = ShopItemsConfig::At(itemId);
    const Reaction gain = ReactionTo(item);
    const ItemKind kind = pages.Classification();
    view->ActiveTipsPage = true;
    view->TextTipsName = item.Name;
    // Conserve is in seconds, so 7200 gives 2 hours.
    view->TextTipsTime = Format("{0}小时", item.Conserve / 3600);
    view->TextTipsTip = item.Tips;
    view->SpriteTipsIcon = item.IconPath;
    view->ActiveTipsBgFood = kind == ItemKind::Food;
    view->ActiveTipsBgClean = kind == ItemKind::Clean;
    view->ActiveTipsBgToy = kind == ItemKind::Toys;
    view->TextTipsValue = Format("+{0}", ByKind(kind, gain.Hungry, gain.Clean, gain.Mood));
}

void CatCare::DragBeginEvent(const PanelEvent& event) {
    if (!IsSupply(pages.Classification())) return;
    draggedIndex = event.ArrayIndex;
    // The id is kept beside the index because the list may change during the drag, and the index
    // alone would then point at another item.
    draggedItem = pages.ItemAt(draggedIndex);
    view->ActiveItemMove = true;
    view->ItemMoveIcon = view->ListItem[draggedIndex].SpriteItemIcon;
    // Places the icon under the pointer before the first move; this works only once ActiveItemMove
    // is set.
    DragEvent(event);
}

void CatCare::DragEvent(const PanelEvent& event) {
    if (view->ActiveItemMove) view->IconPos = Vector3::From(event.Param.As<Ref<PointerEvent>>()->Position);
}

void CatCare::DragEndEvent(const PanelEvent& event) {
    if (!view->ActiveItemMove) return;
    view->ActiveItemMove = false;
    BtnUseItem(event.ArrayIndex);
}

void CatCare::CheckDrag() {
    // If index 2 held one item at the start and holds another now, clearing the flag makes
    // DragEndEvent return without using anything.
    if (pages.ItemAt(draggedIndex) != draggedItem) view->ActiveItemMove = false;
}

void CatCare::BtnUseItem(int index) {
    const auto cat = DataSetManager::GetPetInfo(0);
    if (cat->ObjectId->empty() || !CatRow()) return;
    view->ActiveTipsPage = false;
    // A content cat gets a tip, and the item isn't spent.
    if (IsContent(pages.Classification(), *cat, *CatRow())) return Prompts::ShowTip(ContentTip);
    NetworkManager::ConsumeItem(pages.ItemAt(index), pages.StackAt(index), cat->ObjectId()).Forget();
}

void CatCare::CatSpineParticle(std::uint32_t itemId) {
    const ShopItemsConfig* item = ShopItemsConfig::GetConfig(itemId);
    if (!item || !CatRow()) return;
    // Removes the particles of the previous item, even when the open page turns out to hold no
    // supplies.
    view->ListCatParitcle->Resize(0);
    particleKind = pages.Classification();
    if (!IsSupply(particleKind)) return;
    view->ListCatParitcle->Resize(ReactionTo(*item).Drop, [&](int, auto& particle) {
        const std::string sprites = ByKind<std::string>(particleKind, "food_", "clean_", "toy_");
        particle.SpriteParticle = sprites + std::to_string(Random::Range(1, ParticleSprites + 1));
        particle.ParticleShake = ByKind(particleKind, MoveType::Food, CleaningShake(itemId), MoveType::Toy);
    });
}

void CatCare::CatSpineParticleMove() {
    // The pages of clothes and rooms have no gauge, and the particles must not be left hanging.
    const ItemKind kind = IsSupply(pages.Classification()) ? pages.Classification() : particleKind;
    for (const auto& particle : view->ListCatParitcle->Data()) {
        // Both ways of washing end at the same gauge, so Clean2 isn't needed here.
        particle->ParticleMove = ByKind(kind, MoveType::Food, MoveType::Clean1, MoveType::Toy);
    }
}

} // namespace Tamberlis::Panels
