#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/Panels/Shared/ModelOf.h"
#include "Scripts/Panels/Summary/SummaryDataSet.h"

namespace Tamberlis::Panels {

/// The way from the summary to the assets, which leads past the password page if the user has a password.
class AssetsEntry : public Tracked {
public:
    explicit AssetsEntry(ModelOf<SummaryDataSet> model) : model(std::move(model)) {}

    /// Goes nowhere until the server has said whether there is a password.
    Task<> ToAssetsPage();
    Task<> PasswordPageConfirm();
    void PasswordPageClose();
    void PassPassword();

private:
    ModelOf<SummaryDataSet> model;
};

} // namespace Tamberlis::Panels
