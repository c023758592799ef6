/*
 * Shows the wished-for shop item of the current pet in a bubble, and can turn that bubble into two
 * hearts that fly to a target. The wish is looked up anew on each call, and an id that does not
 * parse counts as no wish. The hearts run as a chain of callbacks: place and fade in, then fly,
 * then hide their canvas.
 */
#include "Scripts/Panels/Background/CatWish.h"

#include "Platform/Base/Parse.h"
#include "Platform/Tween/Tweens.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Prompts.h"

namespace Tamberlis::Panels {
namespace {

constexpr int WishTip = 6;
constexpr Vector3 RedheartV3{0.8f, 0.8f, 0.8f};

const ShopItemsConfig* WishedItem() {
    const auto id = TryParse<std::uint32_t>(DataSetManager::GetPetInfo(0)->FavoriteItem());
    return id ? ShopItemsConfig::GetConfig(*id) : nullptr;
}

/// Gives the shrinking, which ends first.
Tween* Fly(Transform& heart, Vector3 target, float delay) {
    // With a delay of 1 the scale reaches zero at 3 and the move ends at 4, so the heart has
    // vanished before it stops.
    Tweens::Move(heart, target, 3)->SetDelay(delay);
    return Tweens::Scale(heart, {}, 2)->SetDelay(delay);
}

} // namespace

void CatWish::CatFavoriteLeft() {
    const ShopItemsConfig* item = WishedItem();
    view->ActiveFavorLeft = item != nullptr;
    if (!item) return;
    view->ActiveFavorRight = false;
    view->SpriteFavoriteLeft = item->IconPath;
}

void CatWish::CatTurnLeft(const Object& itemId) {
    // An empty value refreshes the bubble as well. HasValue is tested first, so As is not reached
    // without a value.
    if (!itemId.HasValue() || itemId.As<std::string>() != "0") CatFavoriteLeft();
}

void CatWish::BtnClickfavorLeft() {
    const ShopItemsConfig* item = WishedItem();
    Prompts::ShowTip(WishTip, {item ? item->Name : ""});
}

void CatWish::CatTurnClose(Vector3 target) {
    CatFavoriteClose();
    AnimRedheard(target);
}

void CatWish::CatFavoriteClose() {
    view->ActiveFavorLeft = view->ActiveFavorRight = false;
}

void CatWish::AnimRedheard(Vector3 target) {
    view->TransformRedheart->SetPosition(view->TransformIcon->Position());
    // The last flight left both hearts moved and shrunk to zero, so scale and position have to be
    // set again before each fade-in.
    view->TransformRedheart1->SetLocalScale(RedheartV3);
    view->TransformRedheart2->SetLocalScale(RedheartV3);
    view->TransformRedheart1->SetLocalPosition({50, 40, 0});
    view->TransformRedheart2->SetLocalPosition({-50, -30, 0});
    view->CanvasRedheart->SetAlpha(0);
    // The target is captured by value because the callback runs after this call has returned.
    Tweens::To(Tweens::AlphaOf(*view->CanvasRedheart), 1.0f, 2.5f)->OnComplete([=, this] { FlyHearts(target); });
}

void CatWish::FlyHearts(Vector3 target) {
    Fly(*view->TransformRedheart1, target, 1);
    // This heart starts later and is gone at 3.3, the other at 3, so its completion is the one
    // that may hide the canvas they share.
    Fly(*view->TransformRedheart2, target, 1.3f)->OnComplete([this] { view->CanvasRedheart->SetAlpha(0); });
}

} // namespace Tamberlis::Panels
