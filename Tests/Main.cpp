/*
 * Runs the tests and gives each the same surroundings. Console output goes to Record, which keeps
 * every line and, separately, the error lines. FreshRun resets the state before a test and
 * afterwards fails it for errors nobody collected with TakeErrors.
 */
#include <gmock/gmock.h>

#include <mutex>
#include <utility>

#include "Platform/Base/Clock.h"
#include "Platform/Base/Console.h"
#include "Platform/Base/Random.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Tests/Support/ConsoleLines.h"

namespace Tamberlis {
namespace {

// Guards both lists below, so console lines may come from more than one thread.
std::mutex linesMutex;
std::vector<std::string> lines;
std::vector<std::string> errors;

void Record(Severity severity, const std::string& line) {
    const std::lock_guard lock(linesMutex);
    lines.push_back(line);
    if (severity == Severity::Error) errors.push_back(line);
}

/// Gives every test a run of its own, in UTC+8 with seeded chance, and fails it for an error line it did not expect.
class FreshRun : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        lines.clear();
        Console::Redirect(Record);
        Clock::UseZone(New<FixedTimeZone>(TimeSpan::FromHours(8)));
        Random::Seed(1);
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // The run ends before the errors are collected, so lines written while it closes down
        // count too.
        FrameLoop::EndRun();
        for (const std::string& line : TakeErrors()) ADD_FAILURE() << "Unexpected error line: " << line;
    }
};

} // namespace

std::vector<std::string> TakeErrors() {
    const std::lock_guard lock(linesMutex);
    // Hands over the errors and empties the list under one lock, so each is reported once.
    return std::exchange(errors, {});
}

std::vector<std::string> ConsoleLines() {
    const std::lock_guard lock(linesMutex);
    return lines;
}

} // namespace Tamberlis

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    // The listener list takes ownership of the object.
    testing::UnitTest::GetInstance()->listeners().Append(new Tamberlis::FreshRun());
    return RUN_ALL_TESTS();
}
