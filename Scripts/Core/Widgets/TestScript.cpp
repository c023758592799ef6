/*
 * Fills a pie chart with sample data at the start and logs what happens to a tween. SetTween hangs
 * a console message on four of the tween's events and a sprite swap on each finished step. Stop
 * works on that tween, so SetTween must have been called before it.
 */
#include "Scripts/Core/Widgets/TestScript.h"

#include <fmt/format.h>

#include <utility>

#include "Platform/Base/Console.h"
#include "Platform/Base/Delegate.h"
#include "Platform/Scene/Fields.h"
#include "Platform/Widgets/Image.h"
#include "Platform/Widgets/PieChart.h"

namespace Tamberlis::inline UI {

void TestScript::SetTween(Ref<Tween> value) {
    // The callbacks keep only the pointer, which stays valid because each word is a string
    // literal.
    const auto report = [](const char* word) { return [word] { Console::Log(word); }; };
    tween = std::move(value);
    tween->OnComplete(report("Complete"))->OnKill(report("Kill"))->OnPause(report("Pause"))->OnPlay(report("Play"));
    tween->OnStepComplete(Delegate<void()>(this, &TestScript::SwapSprite));
}

void TestScript::Stop() {
    tween->TogglePause();
    Console::Log(
        fmt::format("{} s of {} s, {} loops", tween->Elapsed(), tween->FullDuration(), tween->CompletedLoops()));
}

void TestScript::Describe(Fields& fields) {
    fields.Add("Colors", colors).Add("sprites", sprites);
}

void TestScript::OnStart() {
    PieChart& chart = *GetComponent<PieChart>();
    chart.SetBackground({});
    chart.SetPalette(colors);
    chart.EditSeries(0).LabelLineColor = {0, 1, 1, 1};
    for (const char* label : {"data1", "data2", "data3", "data4", "data1"}) chart.AddData("serie1", 30, label);
}

void TestScript::SwapSprite() const {
    Image& image = *GetComponent<Image>();
    // Any sprite but the first gives way to the first, so the image alternates between the first
    // two. The list needs at least two entries.
    image.SetSprite(sprites[image.GetSprite() == sprites[0] ? 1 : 0]);
}

} // namespace Tamberlis::inline UI
