#pragma once

#include "Scripts/Data/Assets.h"
#include "Scripts/Panels/Assets/CardPage.h"

namespace Tamberlis::Panels {

/// The investments, with the profit and the value of each.
class InvestPage : public CardPage {
public:
    using Row = AssetsDataSet::ListInvestArrayElement;
    using CardPage::CardPage;

    /// Takes a typed number into that member. While all three can be read, profit and value follow them.
    void InputFigure(const PanelEvent& event, Member<std::string> Row::* figure) const;

private:
    Ref<ListSync> Sync() const override { return ListSync::Invests(); }
    IUIBindArrayData& Rows() const override { return *model->ListInvest; }
    int RecordCount() const override;
    Heading HeadingOf(int index) const override;
    void ShowFigures(int index) const override;
    void FillEditor(int index) const override;
    bool HasNewFigures(int index) const override;
    Task<bool> Save(int index, Heading heading) override;
    Task<bool> Remove(int index) override;
    void ShowPage() const override;

    /// The row's record with the editor's numbers; null when one cannot be read.
    Ref<IInvestDataSet> ReadEditor(int index) const;
};

} // namespace Tamberlis::Panels
