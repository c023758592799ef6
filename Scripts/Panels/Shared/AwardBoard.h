#pragma once

#include <array>
#include <string>

#include "Platform/Base/Format.h"
#include "Scripts/Config/ActivityConfig.h"
#include "Scripts/Core/UIBind/UIBindArrayData.h"
#include "Scripts/Data/Awards.h"

// What the boards of the daily sign-in and of the seven-day activity have in common.
namespace Tamberlis::Panels {

constexpr int DaysOnBoard = 7;
constexpr std::array<const char*, DaysOnBoard> DayNumerals{"一", "二", "三", "四", "五", "六", "七"};

/// One award in a row of them.
struct AwardArrayElement : UIDataSet {
    Member<std::string> ImageSpr{this, "ImageSpr"};
    Member<std::string> TextAmount{this, "TextAmount"};
};

/// One day of a board.
struct BoardDayElement : UIDataSet {
    Member<Vector2> PosIcon{this, "PosIcon"};
    Member<std::string> TextIndex{this, "TextIndex"};
    /// Claimed.
    Member<bool> ActiveSeal{this, "ActiveSeal"};
    /// Can be claimed now.
    Member<bool> ActiveShining{this, "ActiveShining"};
};

/// The award's sprite by an icon table, which has one for a single item and one for several; empty without a row.
template <class IconTable>
std::string AwardIcon(const IAwardDataSet& award) {
    const IconTable* row = IconTable::GetConfig(award.OriginId);
    return !row ? "" : award.OriginNum <= 1 ? row->Icon : row->IconMultiple;
}

/// The elements for a list of award texts, which may be missing; malformed texts are left out.
inline List<Ref<AwardArrayElement>> AwardElements(const List<std::string>* texts) {
    List<Ref<AwardArrayElement>> elements;
    if (!texts) return elements;
    for (const auto awards = ParseAwards(*texts); const auto& award : *awards) {
        const auto& element = elements.emplace_back(New<AwardArrayElement>());
        element->ImageSpr = AwardIcon<ActivityConfig>(*award);
        element->TextAmount = ToText(award->OriginNum());
    }
    return elements;
}

} // namespace Tamberlis::Panels
