/*
 * Measures how fast and how lightly the app runs on prepared accounts, and prints the figures as a
 * name and a number. DrawingRun hooks into the frames and keeps the times of those that drew
 * something; Film cuts one scene out of that stream. Eating, Swiping and Drawing act out scenes,
 * and MeasureFrames reduces them to the worst values. PullAndAdd uses a plain driver instead,
 * since it times work on the data.
 */
#include "Tools/Bench/Figures.h"

#include <fmt/format.h>
#include <sys/resource.h>

#include <ctime>

#include "Platform/Base/Console.h"
#include "Platform/Desktop/Yardsticks.h"
#include "Platform/Device/Preferences.h"
#include "Scripts/Config/BookkeepingLabelConfig.h"
#include "Scripts/Core/Reflection/ReflectionManager.h"
#include "Scripts/Core/UI/PanelManager.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/PromptType.h"
#include "Scripts/Panels/DailyDetail/DailyDetailPanelParam.h"
#include "Scripts/Panels/LuckyDraw/LuckyDrawPanel.h"
#include "Scripts/Panels/MainPage/MainPagePanel.h"
#include "Tools/Bench/Account.h"
#include "Tools/Bench/Stopwatch.h"

namespace Tamberlis::Bench {
namespace {

/// A run that draws every frame, and times it.
class DrawingRun : public Drive::Driver {
public:
    explicit DrawingRun(const std::filesystem::path& folder) : Driver({.Data = folder, .Now = Now}) {
        // The screens' own tutorials would stand in the way.
        for (const char* seen : {"BookGuidance102", "BookGuidance266", "AssetGuidance5", "DreamGuidance18"})
            Preferences::SetInt(seen, 1);
        // The override of Frame already applies in this body, so the way home is drawn and
        // recorded too; Film clears that.
        EnterHome();
    }

    /// The times of the scene's frames, without those in which nothing moves.
    Samples Film(const std::function<void()>& scene) {
        frames.clear();
        scene();
        // At least 60 drawn frames are required, so a scene whose taps had no effect cannot pass
        // as a fast one.
        if (frames.size() < 60) throw Failure("A scene stood still.");
        return frames;
    }

private:
    void Frame() override {
        bool drawn = false;
        // Covers the update and the drawing together; the time is discarded if Draw reports that
        // nothing was drawn.
        const double time = Milliseconds([&] {
            Driver::Frame();
            drawn = Draw();
        });
        if (drawn) frames.push_back(time);
    }

    Samples frames;
};

Object ParameterFor(int panel) {
    switch (panel) {
        case PanelId::Calendar: return "2026/3/28 12:00:00|Bookkeeping";
        case PanelId::SystemPrompt: return 34;
        case PanelId::Book: return DataSetManager::FirstCat;
        case PanelId::ShopPrompt: return "1014_1001001";
        case PanelId::LuckyPrompt: return PromptType::SignIn;
        case PanelId::Dialogue: return "Dialog";
        case PanelId::Private: return "Privat";
        case PanelId::DailyDetail: return Panels::DailyDetailPanelParam{0, Clock::Today().AddDays(-1)};
        case PanelId::DreamRecord: return BookkeepingLabelConfig::LabelTypoType::Expense;
        case PanelId::DecorationPrompt: return 90020101u;
        default: return {};
    }
}

Samples Eating(DrawingRun& app) {
    using Event = Panels::MainPagePanel::PanelEventId;
    for (const Event step : {Event::ShowItemsWidget, Event::ShowFoodItemsPage, Event::ShowItemsList}) {
        app.Tap(PanelId::MainPage, step);
        app.Wait(1);
    }
    app.Drag(app.Find(PanelId::MainPage, Event::DragBeginEvent, 0).Point(), {375, 600});
    const Samples frames = app.Film([&] { app.Wait(5); });
    app.Tap(PanelId::MainPage, Event::CloseItemsWidget);
    return frames;
}

Samples Swiping(DrawingRun& app, int panel, const Object& param, Vector2 from, Vector2 to) {
    Await(app, PanelManager::ShowAsync(panel, param));
    app.Wait(1);
    app.TapAt({375, 20}); // Ends the tip of a first visit.
    const Samples frames = app.Film([&] {
        for (int swipe = 0; swipe < 8; ++swipe) {
            app.Drag(from, to);
            app.Wait(0.2);
            // A level swipe goes back and forth, 600 to 150 and then 150 to 600; an upright one
            // repeats its direction and scrolls on.
            if (from.y == to.y) std::swap(from, to);
        }
    });
    PanelManager::Close(panel);
    return frames;
}

Samples Drawing(DrawingRun& app) {
    using Event = Panels::LuckyDrawPanel::PanelEventId;
    Await(app, PanelManager::ShowAsync(PanelId::LuckyDraw));
    app.Wait(1);
    return app.Film([&] {
        app.Tap(PanelId::LuckyDraw, Event::BtnUseTenTicket);
        app.Wait(2);
        app.Tap(PanelId::LuckyDraw, Event::BtnStopDrawPrice);
        app.Wait(3);
    });
}

double IdlePercent(DrawingRun& app) {
    constexpr double Seconds = 60;
    // Counts the processor time of the process, not elapsed time: 0.6 seconds of it over the 60
    // give 1 percent.
    const std::clock_t start = std::clock();
    app.Wait(Seconds);
    return 100.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / Seconds;
}

double PullAndAdd(const std::filesystem::path& folder) {
    Drive::Driver app({.Data = folder, .Now = Now});
    app.EnterHome();
    return MedianOf(15, [&] {
        return Milliseconds([&] {
            Await(app, DataSetManager::InitNetManager());
            // Each pass adds an entry, so the account grows slightly while it is measured.
            Await(app, DataSetManager::AddReceipt(Clock::Now(), Expense(Clock::Now(), 0)));
            app.Wait(0.1);
        });
    });
}

} // namespace

void Print(const char* name, double value) {
    fmt::print("{} {:.2f}\n", name, value);
    // Shows the figure at once even when the output goes to a pipe, where it would otherwise be
    // buffered.
    std::fflush(stdout);
}

void MeasureOpenings(const std::filesystem::path& home) {
    DrawingRun app(home);
    Samples openings;
    for (const ClassInfo* type : *ReflectionManager::GetTypes<PanelConfigAttribute>()) {
        const int panel = type->OwnAttributes<PanelConfigAttribute>().front()->PanelConfig.PanelId;
        // Screens that the start has already opened would give no opening to time.
        if (panel == PanelId::Loading || PanelManager::IsShown(panel)) continue;
        openings.push_back(Milliseconds([&] { Await(app, PanelManager::ShowAsync(panel, ParameterFor(panel))); }));
        Console::Log(fmt::format("{} opens in {:.1f} ms", type->Name, openings.back()));
        app.Wait(1);
        // A screen may have brought others with it, so all but the two of the home are closed
        // before the next.
        for (const int shown : Drive::ShownPanels()) {
            if (shown != PanelId::Background && shown != PanelId::MainPage) PanelManager::Close(shown);
        }
        app.Wait(0.1);
    }
    // The 100th percentile is the slowest opening.
    Print("open_ms", Percentile(openings, 100));

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux counts ru_maxrss in kilobytes: 204800 prints as 200.
    Print("peak_mb", static_cast<double>(usage.ru_maxrss) / 1024);
}

void MeasureFrames(const std::filesystem::path& home) {
    DrawingRun app(home);
    // Comes first, before the scenes have opened other screens.
    const double idle = IdlePercent(app);
    // The braces run the scenes in the order written. Drawing stands last, as it does not close
    // the screen it opens.
    const List<Samples> scenes{
        Eating(app),
        Swiping(app, PanelId::ShopItem, {}, {600, 700}, {150, 700}),
        Swiping(app, PanelId::DailyDetail, Panels::DailyDetailPanelParam{0, Clock::Today()}, {375, 1000}, {375, 450}),
        Drawing(app),
    };
    // The two maxima may come from different scenes.
    double median = 0, slow = 0;
    for (const Samples& frames : scenes) {
        Console::Log(
            fmt::format("A scene's frames: median {:.2f} ms, p99 {:.2f} ms", Median(frames), Percentile(frames, 99)));
        median = std::max(median, Median(frames));
        slow = std::max(slow, Percentile(frames, 99));
    }
    const auto blit = Desktop::Yardsticks::FullScreenBlit();
    // Dividing by the time of a full-screen blit makes the figure depend less on the machine: 6 ms
    // against 2 ms gives 3.
    Print("frame_ratio", median / MedianOf(201, [&] { return Milliseconds(blit); }));
    Print("frame_p99_ms", slow);
    Print("idle_cpu_percent", idle);
}

void MeasureScale(const std::filesystem::path& oneMonth, const std::filesystem::path& tenYears) {
    // Near 1 means that the size of the account hardly matters; 30 ms against 20 ms gives 1.5.
    Print("scale_ratio", PullAndAdd(tenYears) / PullAndAdd(oneMonth));
}

void ShowFirstScreen(const std::filesystem::path& home) {
    Drive::Driver app({.Data = home, .Now = Now});
    while (!PanelManager::IsShown(PanelId::Loading)) app.Wait(FrameLoop::FrameSeconds);
    // The plain driver is asked for its picture explicitly, as DrawingRun does in Frame.
    app.Draw();
}

} // namespace Tamberlis::Bench
