#include "Scripts/Panels/Book/BookPanel.h"

#include <algorithm>
#include <array>
#include <regex>

#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Platform/Widgets/ScrollView.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Game/Hub/DataSetManager.h"

namespace Tamberlis::Panels {
namespace {

constexpr int StoryDays = 7;
constexpr std::array<const char*, StoryDays> Hanzi{"一", "二", "三", "四", "五", "六", "七"};

std::string GetCatStoryContent(const ShopCatsConfig& cat, int day) {
    List<std::string> paragraphs{cat.Background1, cat.Background2, cat.Background3, cat.Background4,
                                 cat.Background5, cat.Background6, cat.Background7};
    paragraphs.resize(day);
    return BookPanel::Contentfilter(Text::Join(paragraphs, ""));
}

/// What an escape stands for, given without its backslash.
std::string Unescaped(const std::string& escape) {
    const auto character = [](int code) { return Text::FromUtf16(std::u16string(1, static_cast<char16_t>(code))); };
    if (escape[0] >= '0' && escape[0] <= '7') return character(std::stoi(escape, nullptr, 8));
    if (escape.size() > 1)
        return character(escape[0] == 'c' ? escape[1] % 32 : std::stoi(escape.substr(1), nullptr, 16));
    const std::size_t control = std::string_view("abefnrtv").find(escape[0]);
    return control == std::string_view::npos ? escape : character("\a\b\x1b\f\n\r\t\v"[control]);
}

} // namespace

void BookPanel::OnShow(std::uint32_t catId) {
    const int day = std::clamp(DataSetManager::GetCatAdoptDays(catId), 0, StoryDays);
    const ShopCatsConfig* cat = ShopCatsConfig::GetConfig(catId);
    if (cat) DataSet->LittleTxt = Format("{0}的故事", cat->Name);
    DataSet->InfoTxt = cat ? GetCatStoryContent(*cat, day) : "";
    DataSet->ActiveUnlock = day < StoryDays;
    DataSet->StoryUnlock = -1;
    if (day < StoryDays) DataSet->UnlockTxt = Format("陪伴第{0}天解锁", Hanzi[day]);
    Owner().GetComponentsInChildren<ScrollView>().front()->SetVerticalNormalizedPosition(1);
}

std::string BookPanel::Contentfilter(std::string_view text) {
    const std::regex escape(R"(\\(x[[:xdigit:]]{2}|u[[:xdigit:]]{4}|c[A-Za-z]|[0-7]{1,3}|.))");
    std::string plain;
    std::string rest(text);
    for (std::smatch match; std::regex_search(rest, match, escape); rest = match.suffix()) {
        plain += match.prefix().str() + Unescaped(match[1]);
    }
    return plain + rest;
}

} // namespace Tamberlis::Panels
