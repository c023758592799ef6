/*
 * Fills data folders with accounts for the measurements by running the app itself. Each account is
 * begun in a run set in the past, which ends before a second run at Now opens the same folder and
 * adds the bulk of the data. Grants and the dream are awaited one by one, while entries are posted
 * without waiting for each reply.
 */
#include "Tools/Bench/Account.h"

#include <fstream>

#include "Scripts/Config/ItemId.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Game/Hub/DataSetManager.h"
#include "Scripts/Game/Network/Request.h"

namespace Tamberlis::Bench {
namespace {

constexpr std::uint32_t FirstRoom = 90010101;

Drive::Options DaysAgo(const std::filesystem::path& folder, int days) {
    const std::string now = Now;
    // Replaces only the date: ten days back gives 2026-03-18, followed by the unchanged
    // T12:00:00+08:00.
    return {.Data = folder,
            .Now = DateTime::TryParse(now.substr(0, 10))->AddDays(-days).ToString("yyyy-MM-dd") + now.substr(10)};
}

/// Straight to the server: the app would pull its dreams after every one.
void Book(Drive::Driver& app, DateTime day, int entries) {
    for (int number = 0; number < entries; ++number) {
        Request::Post("addAnBill", {{"a", DayKey(day)}, {"b", Expense(day, number)}}).Forget();
    }
    app.Wait(FrameLoop::FrameSeconds);
    app.Network().TakeRequests();
}

void GrantEverything(Drive::Driver& app) {
    for (const auto& item : ShopItemsConfig::All()) {
        if (!ShopItemsConfig::ExchangeItem().Contains(item.Id))
            Await(app, NetworkManager::TestGetItem(item.Id, ItemId::IsMoney(item.Id) ? 5000 : 3));
    }
    for (const auto& part : ShopDecorationConfig::All()) {
        // The head of the set is left out; only its parts are granted.
        if (ItemId::SetHead(part.Id) == FirstRoom && part.Id != FirstRoom)
            Await(app, NetworkManager::TestGetItem(part.Id, 1));
    }
    app.Wait(1);
}

void SetDream(Drive::Driver& app, int days) {
    const auto dream = DataSetFactory::Instantiate<IDreamDataSet>();
    dream->Title = "带猫咪去看海";
    dream->Money = 900'000;
    dream->SetDate = Clock::UtcNow();
    dream->TargetDate = Clock::UtcNow().AddDays(days);
    if (!Await(app, NetworkManager::SetDream(1, dream, true))) throw Failure("The server refused the dream.");
}

} // namespace

Ref<IReceiptDataSet> Expense(DateTime time, int number) {
    const auto entry = DataSetFactory::Instantiate<IReceiptDataSet>();
    // Cycles through labels 2 to 9: number 9 gets label 3, 12.5 in money and a time nine minutes
    // back.
    entry->Type = 2 + number % 8;
    entry->Money = 3.5 + number;
    entry->RecordTime = time.AddMinutes(-number);
    entry->Remark = "楼下的便利店";
    return entry;
}

void PrepareFullHome(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Written before the first run starts, since GrantEverything depends on the server granting
    // items.
    std::ofstream(folder / "settings.toml") << "[server]\ndebug_grant = true\n";
    // A temporary, so this run has ended before the next one opens the folder.
    Drive::Driver(DaysAgo(folder, 10)).EnterHome();

    Drive::Driver app(DaysAgo(folder, 0));
    app.EnterHome();
    GrantEverything(app);
    DataSetManager::SetBgAssembly(FirstRoom);
    Book(app, Clock::Now(), 200);
    app.Wait(2);
}

void PrepareBooks(const std::filesystem::path& folder, int days) {
    {
        Drive::Driver first(DaysAgo(folder, days));
        first.EnterHome();
        // With 30 days, the target is 330 days after this run's start, which is 300 days after
        // Now.
        SetDream(first, days + 300);
    }
    Drive::Driver app(DaysAgo(folder, 0));
    app.EnterHome();
    for (int day = 0; day < days; ++day) Book(app, Clock::Now().AddDays(-day), 10);
}

} // namespace Tamberlis::Bench
