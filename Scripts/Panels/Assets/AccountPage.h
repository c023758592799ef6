#pragma once

#include "Scripts/Panels/Assets/CardPage.h"

namespace Tamberlis::Panels {

/// The accounts, the default one first, and the mode in which another becomes the default.
class AccountPage : public CardPage {
public:
    using CardPage::CardPage;

    void BankInputBalance(const PanelEvent& event);

    bool IsSettingBank() const { return isSettingBank; }
    void SetDefaultMode(bool on);
    void BankDefaultSet(const PanelEvent& event);
    void BankDefaultRefresh(int index);

private:
    Ref<ListSync> Sync() const override { return ListSync::Banks(); }
    IUIBindArrayData& Rows() const override { return *model->ListBank; }
    int RecordCount() const override;
    Heading HeadingOf(int index) const override;
    void ShowFigures(int index) const override;
    void FillEditor(int index) const override;
    bool HasNewFigures(int index) const override;
    Task<bool> Save(int index, Heading heading) override;
    Task<bool> Remove(int index) override;
    void ShowPage() const override;

    void ShowDefaultMarks() const;

    bool isSettingBank = false;
    /// The balance field is being emptied by us, not by the user.
    bool isRefusing = false;
};

} // namespace Tamberlis::Panels
