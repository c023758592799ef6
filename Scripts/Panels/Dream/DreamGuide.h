#pragma once

#include "Platform/Tasks/Task.h"
#include "Scripts/Panels/Dream/DreamDataSet.h"
#include "Scripts/Panels/Shared/ModelOf.h"

namespace Tamberlis::Panels {

/// The dream screen's part in the first-run tutorial, which visits it twice, and its own one-time guidance.
class DreamGuide : public Tracked {
public:
    explicit DreamGuide(ModelOf<DreamDataSet> model) : model(std::move(model)) {}

    /// Points at the first control of this visit.
    void GuideInit() const;
    // Each of these ends its step, if that is the present one.
    void TitleTyped() const;
    void AmountTyped() const;
    void IncomeEntered() const;
    void ExpensesEntered() const;
    static void DateSettled();
    /// Points back at the amount, until another is typed.
    void AmountIsWrong() const;
    /// Points at the confirming button.
    void GuideDreamOver() const;

    /// The first visit saves only a title and an amount, which earn no seal yet.
    static bool IsDraft();
    static bool AllowsSeal();
    /// Whether this is the second visit and that draft is not at hand.
    static bool LacksDraft();

    /// Points out the initial money, on every showing until the user has opened it.
    Task<> GuidanceInit();
    static void EndGuidance();

private:
    ModelOf<DreamDataSet> model;
};

} // namespace Tamberlis::Panels
