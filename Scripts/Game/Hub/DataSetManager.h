#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Scene/Listeners.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Config/BookkeepingLabelConfig.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Data/Awards.h"
#include "Scripts/Data/DataSetFactory.h"
#include "Scripts/Data/Dreams.h"
#include "Scripts/Data/MyUser.h"
#include "Scripts/Data/Pets.h"
#include "Scripts/Data/Shop.h"
#include "Scripts/Game/PromptType.h"

namespace Tamberlis::inline Logic {

/// The keys of the books, from the time's own fields.
inline std::string DayKey(DateTime time) {
    return time.ToString("yyyyMMdd");
}
inline std::string MonthKey(DateTime time) {
    return time.ToString("yyyyMM");
}

/// The key of an item's group in the inventory, and of its set in the shop.
inline std::string GroupKey(uint32_t id) {
    return std::to_string(ItemId::Group(id));
}

class DataSetGameConfig {
public:
    /// Whether the first-run tutorial is running.
    static bool& GuideMode();
};

/// Owns the user's data, and changes it server first.
///
/// A change gives true once the server has accepted it, it is applied and its event is sent. It gives false, without
/// an event, when it was refused or lost, when its position is not in the list, or when another change by position of
/// that list is under way. After a lost answer the list is pulled again before the task ends, so a screen that gets
/// false draws again from the hub. Pulls replace lists and records: look them up anew after every wait.
class DataSetManager {
public:
    using LabelKind = BookkeepingLabelConfig::LabelTypoType;

    /// The item ids of the currencies.
    enum Currency : uint32_t { Fund = 1000001, CatMoney, ClothesMoney, BgMoney, LotteryMoney };
    /// The cat that is shown while there is no current one.
    static constexpr uint32_t FirstCat = 700101;

    // The roots
    static const Ref<IMyUserDataSet>& MyUser();
    static const Ref<IPetsDataSet>& MyCat();
    static const Ref<ISceneDataSet>& MyScene();
    static const Ref<IDreamsDataSet>& MyDream();
    static const Ref<IItemsDataSet>& ShopItems();
    static const Ref<IInventoriesDataSet>& MyInventory();
    static const Ref<ISignInsDataSet>& SignIn();
    static const Ref<ILuckyDrawDataSet>& LuckyDraw();
    /// The seven-day activity; null until the server has named one.
    static Ref<IActivitysDataSet>& Activity();
    static const JsonSettings& JsonSerializerSettings();
    static const List<Ref<JsonConverter>>& JsonConverters() { return JsonSerializerSettings().Converters; }

    /// Makes the roots anew for a login; replies that are still to come are dropped.
    static void Init();
    /// The start-up pull. It ends when the home can be shown; the rest arrives later.
    static Task<> InitNetManager();
    static bool IsInitNetManager();
    static void Quit() {}

    // The clock
    /// The server's time at the login in Unix seconds, or 0. It does not advance.
    static int64_t& Time();
    /// That time in UTC; the device's while none is known.
    static DateTime GetToday();
    /// The same in the device's zone: the "today" of the books and calendars.
    static DateTime GetLocalToday() { return GMTtoLocalTime(GetToday()); }
    static DateTime GMTtoLocalTime(DateTime time) { return time.ToLocalTime(); }
    /// The UTC date of the account's creation.
    static DateTime GetRegisterTime();

    // Entries; `index` is the stored position, `index_Sorted` the one to announce instead, or -1
    /// Whether the bills of that date's month are here and agree with the server.
    static bool IsMonthHeld(DateTime month);
    /// Pulls the month unless it is held, and tells whether it is now.
    static Task<bool> HoldMonth(DateTime month);
    /// Told a frame after the held entries have changed, by an operation or a pull: later than the operation's event.
    /// A screen's method need not be removed; it is not called once the screen is gone.
    static Listeners<>& BillsChanged();
    static Task<bool> AddReceipt(DateTime time, Ref<IReceiptDataSet> data);
    /// The last argument has no effect: the totals are rebuilt whatever the old entry was.
    static Task<bool> EditReceipt(Ref<IReceiptDataSet> receipt, DateTime time, int index, int index_Sorted = -1,
                                  bool wasUnnecessary = false);
    static Task<bool> DeleteReceipt(DateTime time, int index, int index_Sorted = -1);
    /// Sets the day's sticker and note together; `index` is the calendar cell to announce, or -1. Take the one that is
    /// to stay from a month that is held.
    static Task<bool> EditBillInfo(DateTime time, uint32_t sticker, std::string remark, int index = -1);

    // Fixed monthly records; an edited one moves to the end of its day
    static Task<bool> AddFixedReceipt(int day, Ref<IReceiptDataSet> data);
    static Task<bool> EditFixedReceipt(int day, int index, Ref<IReceiptDataSet> data);
    static Task<bool> DeleteFixedReceipt(int day, int index);
    static double GetFixedSum(int day, LabelKind kind);
    static double GetFixedSumAll(LabelKind kind);

    // Totals
    /// Replaces one month's bills by the pulled ones and rebuilds the totals.
    static void MonthReceiptUpdate(DateTime month, const OrderedMap<std::string, Ref<IBillsDataSet>>& bills);
    /// Rebuilds the totals, counting each entry under the day that it is filed under.
    static void MonthReceiptUpdate();
    static void SummaryUpdate(DateTime time, uint32_t type, double money, bool notUpdateBank, bool unnecessary);
    /// The kind of a label; an unknown one is of neither.
    static LabelKind GetLabelKind(uint32_t type);

    // Budget and dreams
    /// Chooses the current dream and today's budget.
    static void TodaybudgetInit();
    /// Stores the budget mark of a day "yyyyMMdd", or of today for "".
    static void CalculateTodaybudget(const std::string& date);
    /// 0: the day's budget was used up; 2: the day was changed on another day; 1: neither.
    static int GetTodaybudget(const std::string& date);
    /// What may be spent a day to save the target, from a month's net income.
    static double GetCurBudget(double net, double targetMoney, DateTime targetDate);
    /// The same from the fixed records, day by day; never below 0.
    static double GetCurBudget(double targetMoney, DateTime targetDate, double saved);
    /// The dream of that id, 0 being the current one; without one, an empty dream dated today that is stored nowhere.
    static Ref<IDreamRecoverdDataSet> GetDream(int id);

    // Accounts and investments; an edit is announced while the list still holds the old record
    /// A copy to edit, without the default mark; empty for a position outside the list.
    static Ref<IAssetsDataSet> GetBank(int index);
    static Ref<IInvestDataSet> GetInvest(int index);
    static Task<bool> AddBanks(int index, Ref<IAssetsDataSet> data);
    /// The account keeps its default mark, and its `SumMoney` unless `Money` changes.
    static Task<bool> EditBank(int index, Ref<IAssetsDataSet> data);
    /// Keeps `BankId` on its account, or sets it to 0 when that is the one deleted.
    static Task<bool> DeleteBank(int index);
    /// Moves the default mark at once, and back when the server does not follow. `BankId` is left to the listener.
    static Task<bool> DefaultBankChange(int preIndex, int index);
    static void EditDefaultBank(double money);
    static Task<bool> AddInvests(int index, Ref<IInvestDataSet> data);
    static Task<bool> EditInvest(int index, Ref<IInvestDataSet> data);
    static Task<bool> DeleteInvest(int index);
    /// The digest in which the assets password travels.
    static std::string ToMD5(const std::string& password);
    /// Whether `AssetHasPsw` is the server's word. While it is not, the assets stay shut.
    static bool& IsAssetPasswordKnown();
    /// Whether there is an assets password, asking the server while that is unknown; nothing without an answer.
    static Task<std::optional<bool>> HasAssetPassword();

    // Shop and inventory; a lookup gives null or 0 for what is not there
    static void ShopItemResort(const List<Ref<IItemDataSet>>& items);
    static Ref<IItemDataSet> GetShopItemInfo(uint32_t id);
    static Ref<IItemNumberDataSet> GetItemInfo(uint32_t id);
    static void ShopItemCanBuyReduce(uint32_t id);
    static void InventoryResort(const List<Ref<IInventoryDataSet>>& items);
    /// How much of the currency of that id the user holds.
    static int GetBalance(uint32_t id);
    /// Adds to a currency that the inventory has listed.
    static void BuySeparate(uint32_t id, int64_t amount);
    static bool IsItemHas(uint32_t id);
    static int GetBackpackIndex(uint32_t id);
    static void BuyItem(uint32_t id);
    /// Shows one award in the reward popup.
    static void GetLuckyHearten(uint32_t id, int amount, PromptType type);

    // Cats and rooms
    /// The cat of that id, 0 being the current one; without one, an empty cat that is stored nowhere.
    static Ref<IPetDataSet> GetPetInfo(uint32_t id);
    /// The cat of that id; without one, an empty cat is stored under it.
    static Ref<IPetDataSet> GetTempCat(uint32_t id);
    static void SetDefaultCat(uint32_t id);
    static bool IsHasCat(uint32_t id);
    /// Whether the cat is in its first six days.
    static bool IsCatInSpecial(uint32_t id);
    /// These count from 1; 0 for a cat that the user does not have.
    static int GetCatAdoptDays(uint32_t id);
    static int GetCatAccompanyDays(uint32_t id);
    /// The current cat's skeleton.
    static std::string CatName();
    /// The prefix of its animations, with "_Z" while it is low on a value.
    static std::string CatNameEvent();
    static bool IsCatHasHat();
    /// What is placed in that room, or in the room of that part; null unless it is the current room.
    static Ref<IPartsDataSet> GetPartsInfo(uint32_t id);
    /// Moves into the room and furnishes it at random from the parts that the user owns.
    static void SetBgAssembly(uint32_t roomId);
    static List<Ref<IInventoryDataSet>>& ListRandom(List<Ref<IInventoryDataSet>>& list);
    static void SetPartsOn(uint32_t) {}
};

} // namespace Tamberlis::inline Logic
