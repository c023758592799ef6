#pragma once

#include "Scripts/Panels/Dream/DreamPage.h"

namespace Tamberlis::Panels {

/// Tells the user of a dream that has ended, and then the server that it was told.
class DreamConclusion : public Tracked {
public:
    DreamConclusion(ModelOf<DreamDataSet> model, DreamPage& page) : model(std::move(model)), page(page) {}

    /// Concludes one dream at most, and offers the report if there is any. Does nothing while another check runs.
    Task<> DreamIsOver();
    /// Puts the picture of success or failure away.
    void ActiveDreamHit() const { model->ActiveSuccess = model->ActiveFail = false; }

private:
    Task<> ConcludeFirst();
    void Announce(bool reached) const;

    ModelOf<DreamDataSet> model;
    DreamPage& page;
    bool checking = false;
};

} // namespace Tamberlis::Panels
