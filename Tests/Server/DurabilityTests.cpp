/*
 * Checks that accepted bookings survive a killed process, a failed write and a damaged file. The
 * kill test books from a forked child that acknowledges through a pipe, and the parent then
 * reopens the same database and counts. The other tests limit the file size or replace the file's
 * bytes, and expect an error with the stored data unchanged.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "Platform/Device/Files.h"
#include "Server/Store/Database.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/TestServer.h"

namespace Tamberlis::Server {

namespace {

struct ServerDurability : testing::Test, TestServer {
    std::filesystem::path File() const { return Folder.Path() / "server.db"; }

    /// Books entries of 1 yuan until it is killed, writing a byte for each that was accepted.
    [[noreturn]] void BookForever(int acknowledgements) {
        Restart();
        while (Book("20240310", 1) == "OK" && write(acknowledgements, "+", 1) == 1) {
        }
        _exit(1);
    }

    /// Lets another process book, kills it at some moment, and gives how many entries it had acknowledged.
    size_t BookUntilKilled() {
        // The database is closed before the fork, so that no open connection is shared by two
        // processes. The child opens its own.
        Stop();
        int ends[2] = {};
        EXPECT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        if (child == 0) BookForever(ends[1]);
        // While the parent held this end open, its read would never report the end of the pipe
        // after the child's death.
        close(ends[1]);
        size_t acknowledged = 0;
        const size_t enough = Random::Range(1, 10);
        for (char byte = 0; read(ends[0], &byte, 1) == 1;) {
            // The loop goes on after the kill to count bytes the child had already written.
            if (++acknowledged != enough) continue;
            for (int spins = Random::Range(0, 3000); spins > 0; --spins) std::this_thread::yield();
            kill(child, SIGKILL);
        }
        close(ends[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status));
        Restart();
        return acknowledged;
    }

    // A start must fail with an error that names the file, and must not rewrite a single byte.
    void ExpectRefusedAndUntouched(const Bytes& content) {
        ReplaceFile(File(), content);
        EXPECT_THAT([&] { Restart(); }, testing::ThrowsMessage<DatabaseError>(testing::HasSubstr("server.db")));
        EXPECT_TRUE(ReadFile(File()) == content);
    }
};

TEST_F(ServerDurability, AKilledServerKeepsEveryAcknowledgedEntryWhole) {
    Post("addAnCard1", {{"a", {{"Default", true}, {"Money", 0}, {"Name", ""}, {"SumMoney", 0}, {"Type", 1}}}});
    size_t stored = 0;
    for (int round = 0; round < 25; ++round) {
        const size_t acknowledged = stored + BookUntilKilled();
        stored = EntriesOn("20240310").size();
        // The child can die after storing an entry but before writing its byte, so one more than
        // acknowledged is allowed.
        ASSERT_THAT(stored, testing::AnyOf(acknowledged, acknowledged + 1));
        // Each entry takes 1 yuan from the card; a differing sum would mean that only half of a
        // booking was stored.
        ASSERT_EQ(Post("pullCard1")[0]["SumMoney"], -static_cast<double>(stored));
    }
}

TEST_F(ServerDurability, AFullDiskAnswersAnErrorAndChangesNothing) {
    Book("20240310", 1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The hard limit stays as it was, because an ordinary process could not raise it again.
    const rlimit nothing{0, usual.rlim_max};
    // Ignoring the signal turns an oversized write into an error code; by default it would end the
    // process.
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &nothing);
    const Value reply = Book("20240310", 2);
    const Value readMeanwhile = EntriesOn("20240310");
    setrlimit(RLIMIT_FSIZE, &usual);
    std::signal(SIGXFSZ, handler);

    EXPECT_EQ(reply, Refused(Refusal::NotStored));
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(readMeanwhile.size(), 1u);
    Book("20240310", 3);
    Restart();
    EXPECT_EQ(Pluck(EntriesOn("20240310"), "Money"), Value({1.0, 3.0}));
}

TEST_F(ServerDurability, ADamagedOrLaterDatabaseStopsTheStartAndIsLeftAlone) {
    Stop();
    const Bytes sound = ReadFile(File());
    Bytes overwritten = sound;
    // The first 4096 bytes stay intact, so the header alone cannot reveal this damage.
    std::fill_n(overwritten.begin() + 4096, 8192, 0x55);
    Bytes later = sound;
    later.at(63) = 2; // The last byte of the header's user version.
    for (const Bytes& content :
         {ToBytes("not a database at all"), Bytes(sound.begin(), sound.begin() + 10000), overwritten, later}) {
        ExpectRefusedAndUntouched(content);
    }
}

} // namespace

} // namespace Tamberlis::Server
