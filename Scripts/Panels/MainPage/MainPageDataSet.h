#pragma once

#include <string>

#include "Scripts/Core/Tweens/DOCatParticle.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"
#include "Scripts/Core/UIBind/UIDataSet.h"

namespace Tamberlis::Panels {

struct MainPageDataSet : UIDataSet {
    /// A group of the page: the stacks whose ids share their first four digits.
    struct ListPageItemArrayElement : UIDataSet {
        Member<std::string> SpriteIconType{this, "SpriteIconType"};
        /// It is the expanded one.
        Member<bool> ActiveArrow{this, "ActiveArrow"};
        Member<bool> ActiveBgClean{this, "ActiveBgClean"};
        Member<bool> ActiveBgFood{this, "ActiveBgFood"};
        Member<bool> ActiveBgToy{this, "ActiveBgToy"};
        // How well it is stocked; 1 is a full bar.
        Member<float> SpriteFillClean{this, "SpriteFillClean"};
        Member<float> SpriteFillFood{this, "SpriteFillFood"};
        Member<float> SpriteFillToy{this, "SpriteFillToy"};
    };

    /// A stack of the expanded group. Its CustomData is the stack's ArryIndex.
    struct ListItemArrayElement : UIDataSet {
        Member<std::string> SpriteItemIcon{this, "SpriteItemIcon"};
        Member<std::string> TextItenid{this, "TextItenid"};
        /// It is worn, or placed in the room.
        Member<bool> ActiveUse{this, "ActiveUse"};
        // Its freshness.
        Member<std::string> TextRemainderTime{this, "TextRemainderTime"};
        Member<bool> ActiveItemBgGreen{this, "ActiveItemBgGreen"};
        Member<bool> ActiveItemBgRed{this, "ActiveItemBgRed"};
        Member<bool> ActiveItemBgYellow{this, "ActiveItemBgYellow"};
        // Its rarity.
        Member<std::string> TextRarity{this, "TextRarity"};
        Member<bool> ActiveLine1{this, "ActiveLine1"};
        Member<bool> ActiveLine2{this, "ActiveLine2"};
        Member<bool> ActiveLine3{this, "ActiveLine3"};
        Member<bool> ActiveLine4{this, "ActiveLine4"};
    };

    struct ParticleElement : UIDataSet {
        Member<Vector2> PositionParticle{this, "PositionParticle"};
        Member<std::string> SpriteParticle{this, "SpriteParticle"};
    };
    struct ListCleanParitcleArrayElement : ParticleElement {};
    struct ListFoodParitcleArrayElement : ParticleElement {};
    struct ListCatParitcleArrayElement : ParticleElement {
        /// How it drifts by the cat, and how it then flies to its gauge.
        Member<DOCatParticle::MoveType> ParticleShake{this, "ParticleShake"};
        Member<DOCatParticle::MoveType> ParticleMove{this, "ParticleMove"};
    };

    // The page
    Member<std::string> TextCatHomeName{this, "TextCatHomeName"};
    Member<bool> ActiveSetting{this, "ActiveSetting"};
    Member<bool> ActiveQuit{this, "ActiveQuit"};
    Member<bool> ActivePrize{this, "ActivePrize"};
    Reference<TweenBase> DoPrize{this, "DoPrize"};
    /// The surprise visitor.
    Member<bool> SpineWowBoy{this, "SpineWowBoy"};

    // The item widget, and the controls that open and close it
    Member<bool> ActiveItemWidget{this, "ActiveItemWidget"};
    Member<bool> ActiveArrowOut{this, "ActiveArrowOut"};
    Member<bool> ActiveArrowIn{this, "ActiveArrowIn"};
    Member<bool> ActiveStar{this, "ActiveStar"};
    Member<bool> DoCatValueOpen{this, "DoCatValueOpen"};
    Member<bool> ToggleFood{this, "ToggleFood"};

    // The gauges, with their buff marks
    Member<float> FillFood{this, "FillFood"};
    Member<float> FillClean{this, "FillClean"};
    Member<float> FillHapply{this, "FillHapply"};
    Member<std::string> TextDegreeHungry{this, "TextDegreeHungry"};
    Member<std::string> TextDegreeCleaning{this, "TextDegreeCleaning"};
    Member<std::string> TextDegreeMood{this, "TextDegreeMood"};
    Member<bool> ActiveFood{this, "ActiveFood"};
    Member<bool> ActiveClean{this, "ActiveClean"};
    Member<bool> ActiveHappy{this, "ActiveHappy"};

    // The groups of the chosen kind
    ListMember<ListPageItemArrayElement> ListPageItems{this, "ListPageItems"};
    /// Whether there is a group, and its opposite.
    Member<bool> ActiveIPASON{this, "ActiveIPASON"};
    Member<bool> ActiveNothing{this, "ActiveNothing"};
    Member<Vector2> ScrollPageListPos{this, "ScrollPageListPos"};

    // The expanded group
    ListMember<ListItemArrayElement> ListItem{this, "ListItem"};
    Member<bool> ActiveItemList{this, "ActiveItemList"};
    /// The place of its items among the groups.
    Member<int> ResortItemList{this, "ResortItemList"};
    Member<float> WidthItemList{this, "WidthItemList"};

    // The info card
    Member<bool> ActiveTipsPage{this, "ActiveTipsPage"};
    Member<bool> ActiveTipsBgClean{this, "ActiveTipsBgClean"};
    Member<bool> ActiveTipsBgFood{this, "ActiveTipsBgFood"};
    Member<bool> ActiveTipsBgToy{this, "ActiveTipsBgToy"};
    Member<std::string> SpriteTipsIcon{this, "SpriteTipsIcon"};
    Member<std::string> TextTipsName{this, "TextTipsName"};
    Member<std::string> TextTipsTime{this, "TextTipsTime"};
    Member<std::string> TextTipsTip{this, "TextTipsTip"};
    Member<std::string> TextTipsValue{this, "TextTipsValue"};

    // The dragged item, and the particles of a used one
    Member<bool> ActiveItemMove{this, "ActiveItemMove"};
    Member<std::string> ItemMoveIcon{this, "ItemMoveIcon"};
    Member<Vector3> IconPos{this, "IconPos"};
    ListMember<ListCatParitcleArrayElement> ListCatParitcle{this, "ListCatParitcle"};
    ListMember<ListCleanParitcleArrayElement> ListCleanParitcle{this, "ListCleanParitcle"};
    ListMember<ListFoodParitcleArrayElement> ListFoodParitcle{this, "ListFoodParitcle"};
    /// Where the hearts of a granted wish fly.
    Reference<Transform> GuideWidget{this, "GuideWidget"};

    // Where the tutorial points
    Reference<Transform> GuideListPos{this, "GuideListPos"};
    Reference<Transform> GuideStore{this, "GuideStore"};
    Reference<Transform> TransformArrow{this, "TransformArrow"};
};

} // namespace Tamberlis::Panels
