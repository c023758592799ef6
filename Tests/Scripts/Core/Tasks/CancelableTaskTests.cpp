/*
 * Checks how asynchronous work is started, replaced, cancelled and moved between threads. The
 * restartable job writes a trace into a string, so that one comparison shows which runs began,
 * which were cut short and in what order. The queue and pool tests compare recorded results with
 * the order or the thread they expect.
 */
#include <gmock/gmock.h>

#include "Platform/Tasks/Waits.h"
#include "Scripts/Core/Tasks/AsyncUtils.h"
#include "Scripts/Core/Tasks/CancelableTask.h"
#include "Scripts/Core/Tasks/TaskQueue.h"
#include "Tests/Support/Finish.h"

namespace Tamberlis {
namespace {

struct Restartable : testing::Test {
    /// Notes its start and its end. The run named ! fails in place of stopping.
    Task<> Work(CancellationToken token, char name) {
        Story += name;
        // Cancellation comes back as a bool here instead of an exception, so that a cut run can
        // still write its x.
        const bool cancelled = co_await SuppressCancellation(Delay(1, token));
        Story += cancelled ? "x" : ".";
        if (name == '!') throw Failure("broken");
        // Throws the cancellation that was held back above, so that a cut run ends as cancelled.
        // The failure comes before it, and so wins when the run ! is cut.
        token.ThrowIfCancellationRequested();
    }

    std::string Story;
    CancelableTask<char> Job{{this, &Restartable::Work}};
};

TEST_F(Restartable, RunsNeverOverlapAndCancelledOnesEndQuietly) {
    EXPECT_EQ(Job.GetStatus(), TaskStatus::Succeeded);
    // The run a goes up to its first wait inside RunAsync, hence the Story "a" at once. The start
    // of b cancels a, and the start of c cancels b, yet b still begins once a has ended: a, x, b,
    // x, c and a full stop.
    const Task<> a = Job.RunAsync('a'), b = Job.RunAsync('b'), c = Job.RunAsync('c');
    EXPECT_EQ(Story, "a");
    Finish(c);
    EXPECT_EQ(Story, "axbxc.");
    EXPECT_EQ(a.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(b.Status(), TaskStatus::Succeeded);
}

TEST_F(Restartable, CancelAlsoEndsAStartThatIsWaiting) {
    Job.Run('a');
    const Task<> waiting = Job.RunAsync('b');
    // Ends the run a and also drops b, which was waiting for it: no b appears in the Story, and
    // its task finishes without an exception.
    Finish(Job.CancelAsync());
    Finish(waiting);
    EXPECT_EQ(Job.GetStatus(), TaskStatus::Canceled);
    Finish(Job.RunAsync('c'));
    EXPECT_EQ(Story, "axc.");
}

TEST_F(Restartable, AFailureReachesEveryWaiterButNotTheNextStart) {
    const Task<> first = Job.RunAsync('!');
    // Starting b cancels the first run, which writes its x and then fails. Both callers get that
    // Failure and b does not begin, but c starts normally from the faulted state.
    EXPECT_THROW(Finish(Job.RunAsync('b')), Failure);
    EXPECT_THROW(Finish(first), Failure);
    EXPECT_EQ(Job.GetStatus(), TaskStatus::Faulted);
    Finish(Job.RunAsync('c'));
    EXPECT_EQ(Story, "!xc.");
}

TEST_F(Restartable, TheFunctionIsNotCalledOnceItsHolderIsGone) {
    {
        CancelableTask<char> local({this, &Restartable::Work});
        local.Run('a');
        local.Run('b');
    }
    // Gives a time to end after its holder has gone. The waiting b must not be called then, so the
    // Story stops at "ax".
    FrameLoop::RunFor(2);
    EXPECT_EQ(Story, "ax");
}

TEST(TaskQueue, RunsJobsInOrderPastAFailureAndAfterGoingIdle) {
    TaskQueue queue;
    std::vector<int> done, expected;
    for (int job = 0; job < 2000; ++job) {
        expected.push_back(job);
        queue.Enqueue([&done, job] {
            // The vector has no lock, so this holds only as long as jobs do not overlap.
            done.push_back(job);
            if (job == 3) throw Failure();
        });
        // Lets the queue run dry after jobs 0, 500, 1000 and 1500, so that the next Enqueue has to
        // set it going again.
        if (job % 500 == 0) ThreadPool::WaitUntilIdle();
    }
    ThreadPool::WaitUntilIdle();
    EXPECT_EQ(done, expected);
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(AsyncUtils, WorkGoesToThePoolAndComesBack) {
    EXPECT_FALSE(Finish(AsyncUtils::Run(FrameLoop::IsMainThread)));
    EXPECT_TRUE(AsyncUtils::RunMainThread(FrameLoop::IsMainThread).Result());
    EXPECT_TRUE(Finish(AsyncUtils::RunAsync([] { return AsyncUtils::RunMainThread(FrameLoop::IsMainThread); })));
    // The cast of "text" to int fails on the main thread, inside work begun on the pool, and the
    // exception must come back through both tasks.
    const auto failing = [](Object state) { return AsyncUtils::RunMainThread([state] { state.As<int>(); }); };
    EXPECT_THROW(Finish(AsyncUtils::RunAsync(failing, "text")), InvalidCast);
}

} // namespace

} // namespace Tamberlis
