/*
 * Runs coroutines on a frame loop that the tests drive by hand and checks how they end: by
 * cancellation, by an exception, or with the run. Tests move time on with RunFor and Step, so the
 * seconds there can be set against those given to Delay. TimeToNextFrame then tells whether
 * something still waits.
 */
#include <gmock/gmock.h>

#include "Platform/Tasks/ThreadPool.h"
#include "Platform/Tasks/Waits.h"
#include "Tests/Support/ConsoleLines.h"

namespace Tamberlis {
namespace {

struct Walker : Tracked {
    Task<> Walk() {
        for (;; co_await Delay(1)) ++Steps;
    }
    int Steps = 0;
};

Task<> FailLater() {
    co_await NextFrame();
    throw Failure("late");
}

TEST(Tasks, ACoroutineNeverResumesIntoItsDestroyedOwner) {
    auto walker = std::make_unique<Walker>();
    const Task<> walk = walker->Walk();
    const Task<bool> watcher = SuppressCancellation(walk);
    FrameLoop::RunFor(2);
    // The loop body runs ahead of the first Delay: once at the start, then after seconds 1 and 2,
    // which makes 3.
    EXPECT_EQ(walker->Steps, 3);
    walker.reset();
    FrameLoop::RunFor(1);
    EXPECT_EQ(walk.Status(), TaskStatus::Canceled);
    EXPECT_TRUE(watcher.Result());
    EXPECT_FALSE(FrameLoop::TimeToNextFrame());
}

TEST(Tasks, OnlyAFailureThatNobodyAwaitsIsReported) {
    FailLater().Forget();
    const Task<> all = WhenAll({FailLater(), Delay(1)});
    FrameLoop::RunFor(0.5);
    // FailLater has failed by now, but WhenAll waits for the Delay too before it passes the
    // failure on.
    EXPECT_TRUE(all.IsPending());
    FrameLoop::RunFor(0.5);
    EXPECT_THROW(all.Result(), Failure);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("late")));
}

TEST(Tasks, ALinkedCancellationWakesTheLoopAndEndsTheWait) {
    const CancellationSource outer;
    // The linked source is a temporary that dies with this statement, so the wait goes on with its
    // token alone.
    const Task<> wait = Delay(60, CancellationSource::LinkedTo({outer.Token()}).Token());
    FrameLoop::Step(10);
    EXPECT_EQ(FrameLoop::TimeToNextFrame(), 50);
    outer.Cancel();
    EXPECT_EQ(FrameLoop::TimeToNextFrame(), 0);
    FrameLoop::Step();
    EXPECT_EQ(wait.Status(), TaskStatus::Canceled);
    EXPECT_EQ(NextFrame(outer.Token()).Status(), TaskStatus::Canceled);
}

TEST(Tasks, PoolWorkComesBackToTheMainThread) {
    const auto run = []() -> Task<bool> {
        const bool workedOnMain = co_await RunOnPool(FrameLoop::IsMainThread);
        co_return !workedOnMain && FrameLoop::IsMainThread();
    };
    const Task<bool> task = run();
    FrameLoop::RunFor(FrameLoop::FrameSeconds);
    EXPECT_TRUE(task.Result());
}

TEST(Tasks, TheEndOfTheRunReleasesWaitingCoroutines) {
    const auto held = std::make_shared<int>();
    // The coroutine frame owns a second reference through its parameter and its wait has no end,
    // so the count is back at 1 only if EndRun destroys the frame.
    [](std::shared_ptr<int>) -> Task<> { co_await WaitUntil([] { return false; }); }(held).Forget();
    FrameLoop::EndRun();
    EXPECT_EQ(held.use_count(), 1);
}

} // namespace
} // namespace Tamberlis
