/*
 * Shows one concluded dream at a time as lines of rich text. DetailInit checks the requested
 * position, remembers it and has the outcome and the statistics written into the model; opening
 * the panel and both arrows go through it. Lines without data become empty, so nothing of the
 * previous page remains.
 */
#include "Scripts/Panels/DreamComplete/DreamCompletePanel.h"

#include "Platform/Base/Format.h"
#include "Platform/Base/Text.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Panels/Shared/Labels.h"

namespace Tamberlis::Panels {
namespace {

/// Formats a line whose parts in square brackets stand out.
template <class... Args>
std::string Line(const std::string& wording, const Args&... values) {
    // The brackets are replaced before the values go in, so brackets within a value stay as they
    // are. "[¥{0}]" with 500 becomes "<color=#4bb1ff>¥500</color>".
    return Format(Text::Replace(Text::Replace(wording, "[", "<color=#4bb1ff>"), "]", "</color>"), values...);
}

std::string LabelLine(const std::string& wording, double average, std::uint32_t label) {
    const std::string name = Labels::Name(label);
    // Without a known label the average is dropped as well, since the sentence needs both.
    return label == 0 || name.empty() ? "" : Line(wording, average, name);
}

/// The month reads "yyyyMM".
std::string MonthLine(const std::string& wording, const std::string& month, double value) {
    // Anything after the sixth character is ignored, and an empty or malformed month gives an
    // empty line. "202403" reads "2024年03月".
    if (value == 0 || !DateTime::TryParseExact(month.substr(0, 6), "yyyyMM")) return "";
    return Line(wording, month.substr(0, 4) + "年" + month.substr(4, 2) + "月", value);
}

void ShowOutcome(DreamCompleteDataSet& model, const IDreamRecoverdDataSet& dream) {
    // Every other state is told as a failure.
    const bool reached = dream.Stat() == IDreamRecoverdDataSet::Reached;
    const std::string day = DataSetManager::GMTtoLocalTime(dream.tDone()).ToString("yyyy年MM月dd日");
    model.TextTitle = dream.Title();
    model.Text1 = Line(reached ? "梦想已于[{0}]达成！" : "梦想已于[{0}]失败！", day);
    // Counts the whole days between start and end, so 1 March to 11 March gives 10.
    model.Text2 = Line("一共历时[{0}]天", (dream.tDone() - dream.SetDate()).Days());
    model.Text3 = Line(reached ? "本次完成的梦想金额是[¥{0}]" : "本次梦想目标金额是[¥{0}]", dream.Money());
}

void ShowStatistics(DreamCompleteDataSet& model, const IDreamRecoverdDataSet& dream) {
    model.Text4 = LabelLine("每月平均收入[¥{0}]，其中[{1}]占比最多", dream.averYueRu(), dream.mostYueRuType());
    model.Text5 = LabelLine("每月平均支出[¥{0}]，其中[{1}]占比最多", dream.averYueZhi(), dream.mostYueZhiType());
    model.Text6 = MonthLine("[{0}]记录了[{1}笔]支出", dream.mostMonth1(), dream.mostValue1());
    // The value is a number of entries here, not an amount as in the two lines below.
    model.Text7 =
        MonthLine("[{0}]收入[¥{1}]，是为梦想努力过程中收入最多的一个月", dream.mostMonth2(), dream.mostValue2());
    model.Text8 = MonthLine("[{0}]支出[¥{1}]，是消费最多的一个月", dream.mostMonth3(), dream.mostValue3());
}

} // namespace

PanelEventCollection DreamCompletePanel::PanelEvents() {
    return {
        {PanelEventId::Close, &DreamCompletePanel::Close},
        {PanelEventId::PanelEventLeft, [this] { DetailInit(page - 1); }},
        {PanelEventId::PanelEventRight, [this] { DetailInit(page + 1); }},
    };
}

void DreamCompletePanel::DetailInit(int index) {
    const auto& dreams = *DataSetManager::MyDream()->DreamConcludeInfo;
    // Lets the arrows ask for positions beyond either end: the page stays as it is, and with no
    // dreams nothing is written.
    if (!dreams.HasIndex(index)) return;
    page = index;
    ShowOutcome(*DataSet, *dreams[page]);
    ShowStatistics(*DataSet, *dreams[page]);
}

} // namespace Tamberlis::Panels
