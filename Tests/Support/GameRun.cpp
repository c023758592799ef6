#include "Tests/Support/GameRun.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Platform/Device/DataFolder.h"
#include "Platform/Tasks/Waits.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Core/Events/EventManager.h"
#include "Scripts/Game/PanelId.h"
#include "Scripts/Game/Prompts.h"
#include "Scripts/Game/StandIns/StandIns.h"
#include "Server/EmbeddedTransport.h"

namespace Tamberlis {

std::string FaultyWeb::Body(const std::string& name) const {
    auto body = ParseJson(bodies.at(name));
    body.erase("token");
    return body.dump();
}

// The name is what follows the last slash of the address. It is noted before anything can go
// wrong, so dropped requests are listed too.
Task<WebResponse> FaultyWeb::Send(WebRequest request, CancellationToken token) {
    const auto name = request.Url.substr(request.Url.rfind('/') + 1);
    names.push_back(name);
    bodies[name] = request.Body;
    // Equal keys keep the order in which they were added, so this takes out the oldest fault of
    // the name and uses it once. After Hold(name, 0) and Drop(name), the first request passes and
    // the second is lost.
    const auto fault = faults.contains(name) ? faults.extract(faults.lower_bound(name)).mapped() : Fault();
    // With an answer given, the server never sees the request. A lost answer is replaced further
    // down, after the server has done its work.
    const auto response = fault.Answer ? *fault.Answer : co_await server->Send(request, token);
    if (fault.Answer || fault.Seconds > 0) co_await Delay(fault.Seconds);
    co_return fault.LosesAnswer ? Lost() : response;
}

void GameRun::Boot() {
    Clock::Use(clock);
    Clock::UseZone(New<FixedTimeZone>(TimeSpan::FromHours(8)));
    DataFolder::Open(folder.Path());
    // The server keeps its data in the same folder as the app, which is why both survive a Reboot.
    web = New<FaultyWeb>(New<Server::EmbeddedTransport>(folder.Path(), /*debugGrant=*/true));
    Web::SetTransport(web);
    UseStandIns();
    Listen();
    Finish(ConfigManager::Load());
}

void GameRun::Listen() {
    Prompts::Redirect([this](int panelId, const Object& param) {
        panelId == PanelId::SystemPrompt ? tips.push_back(param.As<int>()) : rewards.push_back(param.As<PromptType>());
    });
    // Covers the ids 3000 to 4799; events outside that range are not recorded.
    for (int id = 3000; id < 4800; ++id) {
        EventManager::AddListener(id, [this, id](const Object& param) {
            events.push_back(param.Is<int>() ? fmt::format("{}:{}", id, param.As<int>()) : std::to_string(id));
        });
    }
}

void GameRun::TearDown() {
    // The transport logs each answer that a test has made it lose.
    for (const auto& line : TakeErrors()) EXPECT_THAT(line, testing::HasSubstr("connection lost"));
    web = nullptr;
    FrameLoop::EndRun();
}

// The folder and the clock carry over. Faults not yet used and the recorded requests go with the
// old FaultyWeb.
void GameRun::Reboot() {
    web = nullptr;
    FrameLoop::EndRun();
    Boot();
}

void GameRun::LogIn() {
    DataSetManager::Init();
    if (!NetworkManager::AccountInit()) NetworkManager::LoginQQ("qq-access-token", "qq-open-id");
    Settle();
    Finish(DataSetManager::InitNetManager());
    Settle();
    // Forgets the names and events of the start-up, so a test sees just its own. Tips, rewards and
    // the last bodies are kept.
    web->TakeNames();
    events.clear();
}

Ref<IReceiptDataSet> GameRun::Entry(double money, uint32_t label, DateTime time) {
    auto entry = DataSetFactory::Instantiate<IReceiptDataSet>();
    entry->Money = money;
    entry->Type = label;
    entry->RecordTime = time;
    return entry;
}

List<double> GameRun::Amounts(const SharedList<Ref<IReceiptDataSet>>& entries) {
    List<double> amounts;
    if (!entries) return amounts;
    for (const auto& entry : *entries) amounts.push_back(entry->Money);
    return amounts;
}

// A day that is not in the books gives an empty list, the same as a day with no entries.
List<double> GameRun::AmountsOn(DateTime day) {
    const auto bills = User().Bills->ValueOr(DayKey(day));
    return Amounts(bills ? bills->Receipts() : nullptr);
}

} // namespace Tamberlis
