#pragma once

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Base/Clock.h"
#include "Platform/Device/WebTransport.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/NetworkManager.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TempFolder.h"

namespace Tamberlis {

/// Stands between the app and a server: it records the requests, and makes the next one of a name go wrong.
class FaultyWeb : public WebTransport {
public:
    explicit FaultyWeb(Ref<WebTransport> server) : server(std::move(server)) {}

    /// Answers in the server's place.
    void Reply(const std::string& name, std::string body) { faults.emplace(name, Fault{.Answer = {{200, body}}}); }
    /// The request never arrives.
    void Drop(const std::string& name) { faults.emplace(name, Fault{.Answer = Lost()}); }
    /// The request arrives, but its answer does not.
    void Lose(const std::string& name) { faults.emplace(name, Fault{.LosesAnswer = true}); }
    /// Holds the answer back; with 0 the request just passes, and a fault given after this meets the next.
    void Hold(const std::string& name, double seconds) { faults.emplace(name, Fault{.Seconds = seconds}); }

    /// The names of the requests since this was last asked.
    List<std::string> TakeNames() { return std::exchange(names, {}); }
    /// The last body of that name, without the token.
    std::string Body(const std::string& name) const;
    const std::map<std::string, std::string>& LastBodies() const { return bodies; }

    Task<WebResponse> Send(WebRequest request, CancellationToken token) override;

private:
    struct Fault {
        std::optional<WebResponse> Answer;
        bool LosesAnswer = false;
        double Seconds = 0;
    };

    static WebResponse Lost() { return {.NetworkError = "connection lost"}; }

    Ref<WebTransport> server;
    std::multimap<std::string, Fault> faults;
    List<std::string> names;
    std::map<std::string, std::string> bodies;
};

/// The game's services over the local server, without screens, on 2024-03-15 at 12:00 in UTC+8.
class GameRun : public testing::Test {
protected:
    static constexpr uint32_t ExpenseLabel = 2;
    static constexpr uint32_t IncomeLabel = 38;

    void SetUp() override { Boot(); }
    void TearDown() override;

    /// Logs in, by the stored login if there is one, and lets the whole start-up pull arrive.
    void LogIn();
    /// Ends the run and starts another on the same data, not yet logged in.
    void Reboot();
    void Restart() {
        Reboot();
        LogIn();
    }
    /// Lets every reply arrive.
    static void Settle() { FrameLoop::RunFor(0.3); }
    void SetLocalTime(DateTime time) { clock->Set(time.ToUniversalTime()); }

    static Ref<IReceiptDataSet> Entry(double money, uint32_t label = ExpenseLabel, DateTime time = {});
    static List<double> Amounts(const SharedList<Ref<IReceiptDataSet>>& entries);
    static List<double> AmountsOn(DateTime day);
    static IMyUserDataSet& User() { return *DataSetManager::MyUser(); }
    /// The app events since this was last asked, as "id", or as "id:number" for those with an int.
    List<std::string> TakeEvents() { return std::exchange(events, {}); }

    TempFolder folder;
    Ref<ManualClock> clock = New<ManualClock>(DateTime(2024, 3, 15, 4));
    Ref<FaultyWeb> web;
    List<int> tips;
    List<PromptType> rewards;

private:
    void Boot();
    void Listen();

    List<std::string> events;
};

} // namespace Tamberlis
