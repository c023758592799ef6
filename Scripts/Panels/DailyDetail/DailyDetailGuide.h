#pragma once

#include <cstdint>

#include "Scripts/Panels/DailyDetail/BillRows.h"
#include "Scripts/Panels/DailyDetail/RowModes.h"

namespace Tamberlis::Panels {

/// The tutorial that follows the first expense: edit and delete a demo entry, then mark a real one and take the mark
/// off again. The overlay advances the step.
class DailyDetailGuide : public Tracked {
public:
    enum Step : std::uint32_t {
        AddDemo = 111,
        OpenDemo,
        TapRemark,
        EnterDeleteMode,
        DeleteDemo,
        EnterMarkMode,
        Mark,
        ExplainMark,
        Unmark,
    };

    DailyDetailGuide(ModelOf<DailyDetailDataSet> model, BillRows& rows) : model(std::move(model)), rows(rows) {}

    static bool IsDone();
    /// The row that a tap on this one means: while there is a demo entry, always that.
    int Target(int row) const { return rows.Demo() ? DemoRow() : row; }

    /// The rows of a new showing are there.
    Task<> OnListed();
    /// Runs the present step.
    void Guidance2();
    void DiaLoguefinish(const Object& line) const;

private:
    int DemoRow() const { return rows.Entries().IndexOf(rows.Demo()); }
    void LeadToToggle() const;
    Task<> Finish();

    ModelOf<DailyDetailDataSet> model;
    BillRows& rows;
};

} // namespace Tamberlis::Panels
