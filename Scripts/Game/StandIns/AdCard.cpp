/*
 * Runs a countdown frame by frame, updating a label and a bar, until the time is up or the close
 * button is clicked.
 */
#include "Scripts/Game/StandIns/AdCard.h"

#include <cmath>

#include <fmt/format.h>

#include "Platform/Scene/Fields.h"
#include "Platform/Tasks/Waits.h"

namespace Tamberlis::inline Logic {

Task<bool> AdCard::Play() {
    close->Clicked.Add({this, &AdCard::OnClose});
    for (double played = 0; played < Seconds; played += FrameLoop::DeltaTime()) {
        // Rounded up, so the text goes from 5 to 1 and never shows 0.
        countdown->SetText(fmt::format("再看 {} 秒就能领到奖励", std::ceil(Seconds - played)));
        progress->SetFillAmount(static_cast<float>(played / Seconds));
        co_await NextFrame();
        // Checked before the loop's time condition, so a click during the last frame still counts
        // as closing.
        if (closed) co_return false;
    }
    co_return true;
}

void AdCard::Describe(Fields& fields) {
    fields.Add("countdown", countdown).Add("progress", progress).Add("close", close);
}

} // namespace Tamberlis::inline Logic
