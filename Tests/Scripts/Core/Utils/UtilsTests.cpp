/*
 * Pins down the text that the logging and colour helpers produce. The log tests compare whole
 * lines on the console and in the log file, where running the frame loop or ending the run gets
 * buffered lines written. The colour tests convert between channel values, packed numbers and hex
 * text.
 */
#include <gmock/gmock.h>
#include <unistd.h>

#include "Platform/Base/Clock.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Files.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Platform/Tasks/ThreadPool.h"
#include "Scripts/Core/Utils/ColorUtils.h"
#include "Scripts/Core/Utils/LogUtils.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/TempFolder.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;

TEST(Logging, ComposesTheCallerTheMessageAndThePlace) {
    const CallSite site("M", "F.cpp", 7);
    LogUtils::Error("text", {}, site);
    // The null element is left out of the joined list.
    LogUtils::Error(std::vector<Object>{1, nullptr, 2}, {}, site);
    LogUtils::Error(nullptr, {}, site);
    LogUtils::Error(5, {}, {"", "", 0});
    EXPECT_THAT(TakeErrors(), ElementsAre("[M] text\nF.cpp:7", "[M] [ 1 2 ]\nF.cpp:7", "[M]\nF.cpp:7", "5\n"));
    LogUtils::Error("here");
    EXPECT_THAT(TakeErrors(), ElementsAre(testing::MatchesRegex("\\[TestBody\\] here\nTests/.*UtilsTests.cpp:[0-9]+")));
}

TEST(Logging, TheFileIsFlushedAfterABurstAndAtTheEndOfTheRun) {
    const TempFolder data;
    DataFolder::Open(data.Path());
    // The file name above shows 9:05 for this 1:05 UTC, as local time is eight hours ahead.
    Clock::Use(New<ManualClock>(DateTime(2026, 3, 7, 1, 5, 0, DateTimeKind::Utc)));
    const auto logged = [&] {
        ThreadPool::WaitUntilIdle();
        return AsText(ReadFile(data / ("orvel_3-7_9-5_" + std::to_string(getpid()) + ".log")));
    };
    LogUtils::Warn("a", {}, {"M", "F", 1});
    // Lines wait in memory: after 0.4 s nothing is written yet, after 0.6 s it is.
    FrameLoop::RunFor(0.4);
    EXPECT_EQ(logged(), "");
    FrameLoop::RunFor(0.2);
    EXPECT_EQ(logged(), "[Warning][M] a\nF:1\n");
    LogUtils::Debug("b", {}, {"M", "F", 2});
    FrameLoop::EndRun();
    EXPECT_EQ(logged(), "[Warning][M] a\nF:1\n[Log][M] b\nF:2\n");
}

TEST(ColorUtils, ConvertsBetweenColoursNumbersAndText) {
    // Half of 255 is 127.5, which rounds up to 80 in hex.
    EXPECT_EQ(ColorUtils::IntToARGBStr(ColorUtils::ColorToInt({1, 0.5f, 0, 1})), "FF8000FF");
    EXPECT_EQ(ColorUtils::ColorToRGBStr(ColorUtils::HexToColor("0xe58698ff")), "E58698");
    // Six digits are read as the number 00e58698, so its first byte, 00, becomes red and 98
    // becomes alpha.
    EXPECT_EQ(ColorUtils::ColorToRGBStr(ColorUtils::HexToColor("e58698")), "00E586");
    EXPECT_EQ(ColorUtils::IntToRGBStr(0x12345678), "345678");
    // Channels are clamped: 2 becomes ff and -1 becomes 00.
    EXPECT_EQ(ColorUtils::GetStringByColor("abc", Color{10 / 255.0f, 2, -1, 0}), "[0aff00]abc[-]");
    EXPECT_EQ(ColorUtils::GetArrayColor(std::vector{255u, 0u, 0u}), (Color{1, 0, 0, 1}));
    EXPECT_EQ(ColorUtils::GetArrayColor(std::vector{1u, 2u}), Color::White());
    EXPECT_THROW(ColorUtils::HexToColor("12g4"), FormatError);
    EXPECT_THROW(ColorUtils::HexToColor("123456789"), OverflowError);
}

} // namespace

} // namespace Tamberlis
