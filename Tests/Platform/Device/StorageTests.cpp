/*
 * Checks what the device layer keeps on disk, which paths it opens and which lifecycle changes it
 * reports. The DeviceStorage fixture opens the data folder on a temporary directory, and
 * Preferences and KeyStore then work in it through static calls. Restart ends the run and opens
 * the same folder again, so what a test reads afterwards has to come from the files.
 */
#include <gmock/gmock.h>
#include <sys/resource.h>

#include <csignal>

#include "Platform/Device/AppFiles.h"
#include "Platform/Device/DataFolder.h"
#include "Platform/Device/Files.h"
#include "Platform/Device/KeyStore.h"
#include "Platform/Device/Lifecycle.h"
#include "Platform/Device/Preferences.h"
#include "Platform/Tasks/FrameLoop.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/TempFolder.h"

namespace Tamberlis {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

struct DeviceStorage : testing::Test {
    DeviceStorage() { DataFolder::Open(Data.Path()); }

    void Restart() {
        // The run has to end first: opening a folder that is still held throws "already running".
        FrameLoop::EndRun();
        DataFolder::Open(Data.Path());
    }

    /// Writes of more than a few bytes now fail, or end the process, halfway.
    static void FillTheDisk(sighandler_t onFull) {
        // A write past 200 bytes of a file raises SIGXFSZ, or fails if that signal is ignored. The
        // hard limit drops too and an ordinary process cannot raise it again, so this runs only in
        // the child processes of the exit tests.
        const rlimit limit{200, 200};
        std::signal(SIGXFSZ, onFull);
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    TempFolder Data;
};

TEST_F(DeviceStorage, TheFolderIsPrivateAndHeldByOneInstance) {
    Preferences::SetInt("a", 1);
    KeyStore::Encrypt("token");
    for (const fs::path& path : {Data.Path(), Data / "preferences.json", Data / "device.key"}) {
        // Masks out the owner's bits, so 0600 and 0700 pass while 0644 would leave 0044 and fail.
        EXPECT_EQ(fs::status(path).permissions() & ~fs::perms::owner_all, fs::perms::none) << path;
    }
    EXPECT_THAT([&] { DataFolder::Open(Data.Path()); }, testing::ThrowsMessage<IOError>(HasSubstr("already running")));
}

TEST_F(DeviceStorage, PreferencesOutlastARestartAndKeepTheirKind) {
    Preferences::SetInt("count", -3);
    Preferences::SetString("note", "午饭\n\"");
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    Restart();
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    EXPECT_EQ(Preferences::GetString("note"), "午饭\n\"");
    // The key holds a string, so the integer getter returns the given default instead of
    // converting.
    EXPECT_EQ(Preferences::GetInt("note", 9), 9);
    EXPECT_FALSE(Preferences::HasKey("gone"));
    Preferences::DeleteAll();
    Restart();
    EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST_F(DeviceStorage, DamagedPreferencesAreSetAsideEachTime) {
    // The first text is cut off; the second is valid JSON but no object. Each gets a file name of
    // its own, so the later one does not replace the earlier.
    for (const char* damage : {"{\"a\": 1", "[]"}) {
        Data.Write("preferences.json", damage);
        Restart();
        // This write would overwrite the damaged text if it had not been set aside by then.
        Preferences::SetInt("b", 2);
    }
    EXPECT_EQ(AsText(ReadFile(Data / "preferences.json.damaged")), "{\"a\": 1");
    EXPECT_EQ(AsText(ReadFile(Data / "preferences.json.damaged2")), "[]");
}

TEST_F(DeviceStorage, AWriteThatIsCutShortLeavesTheOldPreferences) {
    Preferences::SetString("save", "old");
    const auto saveOnFullDisk = [](sighandler_t onFull) {
        FillTheDisk(onFull);
        Preferences::SetString("save", std::string(1000, 'x'));
        // The exit code carries the number of reported errors to the parent. _Exit runs no exit
        // handlers or static destructors, so nothing gets a later chance to save.
        std::_Exit(static_cast<int>(TakeErrors().size()));
    };
    EXPECT_EXIT(saveOnFullDisk(SIG_IGN), testing::ExitedWithCode(1), "");
    // Here the process dies in the middle of the write and cannot tidy up, yet the parent still
    // finds the old value.
    EXPECT_EXIT(saveOnFullDisk([](int) { std::raise(SIGKILL); }), testing::KilledBySignal(SIGKILL), "");
    Restart();
    EXPECT_EQ(Preferences::GetString("save"), "old");
}

TEST_F(DeviceStorage, ASecretOpensOnlyUnchangedAndWithItsKey) {
    const std::string sealed = KeyStore::Encrypt("my-token");
    EXPECT_NE(sealed, KeyStore::Encrypt("my-token"));
    Restart();
    EXPECT_EQ(KeyStore::Decrypt(sealed), "my-token");
    EXPECT_EQ(KeyStore::Decrypt(KeyStore::Encrypt("")), "");

    std::string changed = sealed;
    // Picks a letter that differs from the present one, so the text is sure to change.
    changed[20] = changed[20] == 'A' ? 'B' : 'A';
    for (const std::string& text : {changed, sealed.substr(0, 15), std::string("my-token")})
        EXPECT_FALSE(KeyStore::Decrypt(text));

    Data.Write("device.key", "short");
    Restart();
    EXPECT_FALSE(KeyStore::Decrypt(sealed));
}

TEST(AppFiles, NoPathLeadsOutOfTheRoot) {
    // The second path goes one folder down and two up, which ends above the root. These are
    // refused as arguments, whereas a missing file inside the root is an IOError.
    for (const char* path : {"../CMakeCache.txt", "config/../../x", "/etc/passwd"})
        EXPECT_THROW(AppFiles::OpenRead(path), ArgumentError);
    EXPECT_THROW(AppFiles::OpenRead("nothing"), IOError);
}

TEST(Lifecycle, ListenersHearOfChangesOnly) {
    std::string heard;
    Lifecycle::OnPause([&](bool paused) { heard += paused ? "P" : "p"; });
    Lifecycle::OnFocus([&](bool focused) { heard += focused ? "F" : "f"; });
    Lifecycle::OnQuit([&] { heard += "Q"; });
    // The first round repeats the starting state and is silent, the second adds "fP", the third
    // changes nothing and the fourth adds "Fp". Of the two quits only one is heard.
    for (bool away : {false, true, true, false}) {
        Lifecycle::SetFocused(!away);
        Lifecycle::SetPaused(away);
    }
    Lifecycle::NotifyQuit();
    Lifecycle::NotifyQuit();
    EXPECT_EQ(heard, "fPFpQ");
}

} // namespace

} // namespace Tamberlis
