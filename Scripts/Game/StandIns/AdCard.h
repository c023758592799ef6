#pragma once

#include "Platform/Scene/Component.h"
#include "Platform/Tasks/Task.h"
#include "Platform/Widgets/Button.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/Label.h"

namespace Tamberlis::inline Logic {

/// The card that is shown in place of a video.
class AdCard : public Component {
public:
    static constexpr double Seconds = 5;

    /// Counts down, and tells whether the card was watched to its end rather than closed.
    Task<bool> Play();
    void Describe(Fields& fields) override;

private:
    void OnClose() { closed = true; }

    Handle<Label> countdown;
    Handle<Image> progress;
    Handle<Button> close;
    bool closed = false;
};

} // namespace Tamberlis::inline Logic
