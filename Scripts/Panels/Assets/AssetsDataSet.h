#pragma once

#include <string>

#include "Platform/Scene/Transform.h"
#include "Platform/Widgets/TextField.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"
#include "Scripts/Panels/Shared/DreamCardDataSet.h"

namespace Tamberlis::Panels {

/// What the rows of accounts and of investments share. The last row of a list adds a record, and only it has
/// CustomData.
struct CardRow : UIDataSet {
    Member<bool> ActiveNormal{this, "ActiveNormal"};
    Member<bool> ActiveNormalText{this, "ActiveNormalText"};
    Member<bool> ActiveNormalSprite{this, "ActiveNormalSprite"};
    Member<std::string> SpriteNormalIcon{this, "SpriteNormalIcon"};
    Member<std::string> TextName{this, "TextName"};
    /// Another row's editor is open.
    Member<bool> ActiveMask{this, "ActiveMask"};

    Member<bool> ActiveEdit{this, "ActiveEdit"};
    /// These two: the row has a kind.
    Member<bool> ActiveEditText{this, "ActiveEditText"};
    Member<bool> ActiveEditSprite{this, "ActiveEditSprite"};
    Member<std::string> SpriteEditIcon{this, "SpriteEditIcon"};
    Member<std::string> InputName{this, "InputName"};
    Member<bool> ActiveBtnConfirm{this, "ActiveBtnConfirm"};
    Member<bool> ActiveBtnDelete{this, "ActiveBtnDelete"};
    Reference<Transform> TransformEditor{this, "TransformEditor"};
};

/// The view model of the assets screen; one account is a Data::AssetsDataSet.
struct AssetsDataSet : DreamCardDataSet {
    /// CustomData is the kind's id.
    struct ListAssetsTypeArrayElement : UIDataSet {
        Member<std::string> Icon{this, "Icon"};
        Member<std::string> TextName{this, "TextName"};
        Member<bool> ActiveSelect{this, "ActiveSelect"};
    };
    struct ListBankArrayElement : CardRow {
        Member<std::string> TextBalance{this, "TextBalance"};
        Member<std::string> InputMoney{this, "InputMoney"};
        Member<bool> ActiveBtnSetDefault{this, "ActiveBtnSetDefault"};
        Member<bool> ActiveDefaultSelect{this, "ActiveDefaultSelect"};
        Member<bool> ActiveAliPay{this, "ActiveAliPay"};
        Member<bool> ActiveWeChat{this, "ActiveWeChat"};
        Member<bool> ActiveProvidentFund{this, "ActiveProvidentFund"};
        Member<bool> ActiveHealthInsurance{this, "ActiveHealthInsurance"};
        /// A bank card, and which of its pictures.
        Member<bool> ActiveUnionPayIcon{this, "ActiveUnionPayIcon"};
        Member<int> BankSpriteIndex{this, "BankSpriteIndex"};
        /// A change moves the row to that place on the screen.
        Member<int> SetSibling{this, "SetSibling"};
        Reference<TextField> InputBalance{this, "InputBalance"};
        Reference<Transform> TransformDefault{this, "TransformDefault"};
    };
    struct ListInvestArrayElement : CardRow {
        Member<bool> ActiveBg1{this, "ActiveBg1"};
        Member<bool> ActiveBg2{this, "ActiveBg2"};
        Member<bool> ActiveBg3{this, "ActiveBg3"};
        Member<bool> ActiveBg4{this, "ActiveBg4"};
        Member<int> SpriteMask{this, "SpriteMask"};
        Member<std::string> TextAmount{this, "TextAmount"};
        Member<std::string> TextBuyPrice{this, "TextBuyPrice"};
        Member<std::string> TextCurrentPrice{this, "TextCurrentPrice"};
        Member<std::string> TextProfit{this, "TextProfit"};
        Member<Color> ProfitMesh{this, "ProfitMesh"};
        Member<std::string> TextTotalMoney{this, "TextTotalMoney"};
        Member<std::string> InputAmount{this, "InputAmount"};
        Member<std::string> InputBuyPrice{this, "InputBuyPrice"};
        Member<std::string> InputCurrentPrice{this, "InputCurrentPrice"};
    };

    Member<std::string> TextAssetsMoney{this, "TextAssetsMoney"};

    Member<bool> ActiveBank{this, "ActiveBank"};
    Member<std::string> TextBankMoney{this, "TextBankMoney"};
    ListMember<ListBankArrayElement> ListBank{this, "ListBank"};
    /// The button of the default-account mode.
    Reference<Transform> TransformSetting{this, "TransformSetting"};

    Member<bool> ActiveInvest{this, "ActiveInvest"};
    Member<std::string> TextInvestMoney{this, "TextInvestMoney"};
    ListMember<ListInvestArrayElement> ListInvest{this, "ListInvest"};

    /// The kind picker.
    Member<bool> ActiveLable{this, "ActiveLable"};
    ListMember<ListAssetsTypeArrayElement> ListAssetsType{this, "ListAssetsType"};
};

} // namespace Tamberlis::Panels
