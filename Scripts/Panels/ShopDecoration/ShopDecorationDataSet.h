/*
 * Declares what the decoration shop's layout shows: card types for cats, clothes and rooms, the
 * lists that hold them, and the flags, texts and references of the tabs. Each member is given its
 * owner and its own name as text. The compiler does not compare that text with the identifier, so
 * a renaming has to change both, odd spellings included. The card makers fill a card before it
 * enters its list; the pages later reach it by the index in an event.
 */
#pragma once

#include <string>

#include "Scripts/Core/Tweens/TweenBase.h"
#include "Scripts/Panels/Shared/ShopDataSet.h"

namespace Tamberlis::Panels {

/// An item that a cat likes or dislikes.
struct TasteElement : UIDataSet {
    /// The cat has not given this taste away yet.
    Member<bool> ActiveBoy{this, "ActiveBoy"};
    /// The same, and the cat is a girl.
    Member<bool> ActiveGirl{this, "ActiveGirl"};
};

/// The card of a set of clothes or of a room with its parts.
struct SetElement : UIDataSet {
    // The gift for the whole set: out of reach, ready, claimed
    Member<bool> ActiveGift1{this, "ActiveGift1"};
    // On when the owned count equals the total and the gift is unclaimed; for a room, the room
    // itself is counted too.
    Member<bool> ActiveGift2{this, "ActiveGift2"};
    // Depends on the claimed ids alone, so it stays on if the set later gains a part.
    Member<bool> ActiveGift3{this, "ActiveGift3"};
};

// Inherits `ListItems`, which the exchange page fills with its offers.
struct ShopDecorationDataSet : ShopDataSet {
    // Likes and dislikes differ in the name of their sprite member, hence two types over one base.
    struct ListCatInfoLikeArrayElement : TasteElement {
        Member<std::string> SpriteLike{this, "SpriteLike"};
    };
    struct ListCatInfoDislikeArrayElement : TasteElement {
        Member<std::string> SpriteDislike{this, "SpriteDislike"};
    };
    // A card has two faces, and CardOf turns on exactly one of them. The members up to the genders
    // serve both; `CustomData` holds the cat's id.
    struct ListCatArrayElement : UIDataSet {
        // The first icon for a cat not yet adopted; otherwise it follows the days since adoption
        // and the pet's state.
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        Member<std::string> TextCatType{this, "TextCatType"};
        // The pet's own weight, rounded to two places, once adopted; before that the weight in the
        // table.
        Member<std::string> TextCatWeight{this, "TextCatWeight"};
        Member<bool> ActiveCatBoy{this, "ActiveCatBoy"};
        Member<bool> ActiveGenderBoy{this, "ActiveGenderBoy"};
        // The opposite of `ActiveGenderBoy`, and what the taste lists take the cat's gender from.
        Member<bool> ActiveGenderGirl{this, "ActiveGenderGirl"};

        // The face of a cat that the user has
        Member<bool> ActvieCatAdoptPage{this, "ActvieCatAdoptPage"};
        Member<bool> ActiveSeal{this, "ActiveSeal"};
        // Off for the user's present cat, though the tutorial's first visit turns it on for the
        // first card.
        Member<bool> ActiveBtnSetCat{this, "ActiveBtnSetCat"};
        // Takes a new name before the server has answered, and gets the stored one back if the
        // server refuses.
        Member<std::string> InputCatName{this, "InputCatName"};
        Member<std::string> TextAdoptCatName{this, "TextAdoptCatName"};
        Member<std::string> TextAccompany{this, "TextAccompany"};
        // On day 5 this reads "5天", while `TextCountDown` holds a plain "5".
        Member<std::string> TextCatAdoptDays{this, "TextCatAdoptDays"};
        Member<bool> ActiveStory{this, "ActiveStory"};
        /// The story is still being told, and has reached day `TextCountDown`.
        Member<bool> ActiveTime{this, "ActiveTime"};
        // Filled after day 7 as well, when `ActiveTime` is off, because the check for an unread
        // day reads it.
        Member<std::string> TextCountDown{this, "TextCountDown"};
        ListMember<ListCatInfoLikeArrayElement> ListCatInfoLike{this, "ListCatInfoLike"};
        ListMember<ListCatInfoDislikeArrayElement> ListCatInfoDislike{this, "ListCatInfoDislike"};
        // Plays while the present story day has not been opened, and is rewound once it has.
        Reference<TweenBase> StoryTween{this, "StoryTween"};
        // Where the tutorial's hand points when the cat is to be named.
        Reference<Transform> TransformCatName{this, "TransformCatName"};
        // Where the hand points on the tutorial's first visit.
        Reference<Transform> TransformUse{this, "TransformUse"};

        // The face of one that waits for a home
        Member<bool> ActvieCatUnadoptPage{this, "ActvieCatUnadoptPage"};
        Member<std::string> TextCatName{this, "TextCatName"};
        Member<std::string> TextCatUnadoptInfo{this, "TextCatUnadoptInfo"};
        // Of this flag, `ActiveCatFundPrice` and `ActiveLuckDrwa`, at most one is on, by the
        // currency in the cat's row.
        Member<bool> ActiveCatPrice{this, "ActiveCatPrice"};
        Member<std::string> TextCatPrice{this, "TextCatPrice"};
        Member<bool> ActiveCatFundPrice{this, "ActiveCatFundPrice"};
        // Holds the same figure as `TextCatPrice`; the flags decide which is seen.
        Member<std::string> TextCatFundPrice{this, "TextCatFundPrice"};
        // Also read by the buy button, which then opens the lucky draw in place of the purchase
        // prompt.
        Member<bool> ActiveLuckDrwa{this, "ActiveLuckDrwa"};
    };

    // A garment within a set. `CustomData` holds the part's id.
    struct ListSuitPartArrayElement : UIDataSet {
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        // On for owned garments too; `ActiveBtnClothesChange` is what tells them apart.
        Member<bool> ActiveBtnClothesBuy{this, "ActiveBtnClothesBuy"};
        Member<bool> ActiveBtnClothesChange{this, "ActiveBtnClothesChange"};
        Member<bool> ActiveGet{this, "ActiveGet"};
        // For an unowned garment either this or `ActiveClothesFundPrice` is on; for an owned one
        // both are off.
        Member<bool> ActiveClothesPrice{this, "ActiveClothesPrice"};
        Member<std::string> TextClothesPrice{this, "TextClothesPrice"};
        Member<bool> ActiveClothesFundPrice{this, "ActiveClothesFundPrice"};
        Member<std::string> TextClothesFundPrice{this, "TextClothesFundPrice"};
    };
    struct ListClotheArrayElement : SetElement {
        Member<std::string> TextSuitName{this, "TextSuitName"};
        // Counts all parts on offer, so its total can be higher than the number of cells in
        // `ListSuitPart`.
        Member<std::string> TextSuitAmount{this, "TextSuitAmount"};
        Member<float> SpacingSuitValue{this, "SpacingSuitValue"};
        ListMember<ListSuitPartArrayElement> ListSuitPart{this, "ListSuitPart"};
    };

    // A part of a room. Its flags follow the same rules as a garment's, with the rooms' currency
    // in place of the clothes' one.
    struct ListPartArrayElement : UIDataSet {
        Member<std::string> SpriteIcon{this, "SpriteIcon"};
        Member<std::string> TextPartName{this, "TextPartName"};
        Member<bool> ActiveBtnBuyPart{this, "ActiveBtnBuyPart"};
        Member<bool> ActiveBtnSwitchPart{this, "ActiveBtnSwitchPart"};
        Member<bool> ActiveGet{this, "ActiveGet"};
        Member<bool> ActiveMoneyBg{this, "ActiveMoneyBg"};
        Member<std::string> TextMoneyParts{this, "TextMoneyParts"};
        Member<bool> ActiveMoneyFundBg{this, "ActiveMoneyFundBg"};
        Member<std::string> TextMoneyFundParts{this, "TextMoneyFundParts"};
    };
    struct ListBackgroundArrayElement : SetElement {
        Member<std::string> SpriteBgIcon{this, "SpriteBgIcon"};
        Member<std::string> TextBgName{this, "TextBgName"};
        Member<std::string> TextBgAmount{this, "TextBgAmount"};
        // Unlike the buy button of a part, this goes off once the room is owned.
        Member<bool> ActiveBtnBuyBg{this, "ActiveBtnBuyBg"};
        // Off for the room in use, so that card has neither button.
        Member<bool> ActiveBtnSwitchBg{this, "ActiveBtnSwitchBg"};
        Member<bool> ActiveBgPrice{this, "ActiveBgPrice"};
        Member<std::string> TextBgPrice{this, "TextBgPrice"};
        Member<bool> ActiveBgFundPrice{this, "ActiveBgFundPrice"};
        // Filled only when the room is priced in the fund, whereas `TextBgPrice` gets the price in
        // each case.
        Member<std::string> TextBgFundPrice{this, "TextBgFundPrice"};
        // Holds whole pages, blank cells included, so its count is not the number of parts.
        ListMember<ListPartArrayElement> ListParts{this, "ListParts"};
        // Its vertical position is 1 at the top page and 0 at the last.
        Reference<ScrollView> ScrollListPartsRect{this, "ScrollListPartsRect"};
    };

    // Each tab has its cards and its currency.
    Member<bool> ActiveListCats{this, "ActiveListCats"};
    // Making the list anew replaces its cards, so code that waits for the server looks its card up
    // by id afterwards.
    ListMember<ListCatArrayElement> ListCats{this, "ListCats"};
    Reference<ScrollView> ScrollCatsRect{this, "ScrollCatsRect"};
    Member<bool> ActiveMoneyCats{this, "ActiveMoneyCats"};
    Member<std::string> TextMoneyCats{this, "TextMoneyCats"};

    Member<bool> ActiveListClothes{this, "ActiveListClothes"};
    ListMember<ListClotheArrayElement> ListClothes{this, "ListClothes"};
    Reference<ScrollView> ScrollClothesRect{this, "ScrollClothesRect"};
    Member<bool> ActiveMoneyClothes{this, "ActiveMoneyClothes"};
    Member<std::string> TextMoneyClothes{this, "TextMoneyClothes"};

    Member<bool> ActiveListBg{this, "ActiveListBg"};
    // Each card holds a list of its own, so this one is resized before the cards are assigned.
    ListMember<ListBackgroundArrayElement> ListBackground{this, "ListBackground"};
    Reference<ScrollView> ScrollBgRect{this, "ScrollBgRect"};
    // Shares its name with a flag in a part's cell, but belongs to the whole tab.
    Member<bool> ActiveMoneyBg{this, "ActiveMoneyBg"};
    Member<std::string> TextMoneyBg{this, "TextMoneyBg"};

    /// The exchange page, which shows `ListItems`, lies over the tabs.
    Member<bool> ActiveExchange{this, "ActiveExchange"};
    /// The way back.
    Reference<Transform> TransformCloss{this, "TransformCloss"};
};

} // namespace Tamberlis::Panels
