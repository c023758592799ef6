/*
 * Fills the popup with a cat's story. The days since adoption, held between 0 and 7, decide how
 * many paragraphs are joined and whether a line announces the next one.
 */
#include "Scripts/Panels/Book/BookPanel.h"

#include <algorithm>
#include <array>

#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Escapes.h"

namespace Tamberlis::Panels {
namespace {

constexpr int StoryDays = 7;
constexpr std::array<const char*, StoryDays> Hanzi{"一", "二", "三", "四", "五", "六", "七"};

std::string GetCatStoryContent(const ShopCatsConfig& cat, int day) {
    List<std::string> paragraphs{cat.Background1, cat.Background2, cat.Background3, cat.Background4,
                                 cat.Background5, cat.Background6, cat.Background7};
    // Keeps the first `day` paragraphs: 3 leaves three, 0 leaves an empty text. The clamp in
    // OnShow ensures that this does not lengthen the list.
    paragraphs.resize(day);
    return Unescape(Text::Join(paragraphs, ""));
}

} // namespace

void BookPanel::OnShow(std::uint32_t catId) {
    const int day = std::clamp(DataSetManager::GetCatAdoptDays(catId), 0, StoryDays);
    const ShopCatsConfig* cat = ShopCatsConfig::GetConfig(catId);
    if (cat) DataSet->LittleTxt = Format("{0}的故事", cat->Name);
    DataSet->InfoTxt = cat ? GetCatStoryContent(*cat, day) : "";
    DataSet->ActiveUnlock = day < StoryDays;
    DataSet->StoryUnlock = -1;
    // Hanzi counts from 0, so day 3 reads the numeral for four, the next day to unlock. Day 7 has
    // no entry.
    if (day < StoryDays) DataSet->UnlockTxt = Format("陪伴第{0}天解锁", Hanzi[day]);
    Owner().GetComponentsInChildren<ScrollView>().front()->SetVerticalNormalizedPosition(1);
}

} // namespace Tamberlis::Panels
