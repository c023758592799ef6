/*
 * Runs one operation over a fixed list of row classes: load, clear or describe. `LoadedTables`
 * names the classes once, and each method expands that list into a call per class, so a table
 * added there joins all three. The loads fill separate tables, which lets them run side by side on
 * the pool. Rows are ready to read only once the returned task has ended.
 */
#include "Scripts/Config/ConfigManager.h"

#include "Platform/Tasks/Waits.h"
#include "Scripts/Config/ActivityConfig.h"
#include "Scripts/Config/AssetsConfig.h"
#include "Scripts/Config/BookkeepingLabelConfig.h"
#include "Scripts/Config/CatBookConfig.h"
#include "Scripts/Config/CatSpineEventConfig.h"
#include "Scripts/Config/CatsInventoryConfig.h"
#include "Scripts/Config/DailySummaryConfig.h"
#include "Scripts/Config/DialogueConfig.h"
#include "Scripts/Config/GuideBookConfig.h"
#include "Scripts/Config/GuideConfig.h"
#include "Scripts/Config/LetterConfig.h"
#include "Scripts/Config/LuckyDrawMechanicConfig.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Config/SignInConfig.h"
#include "Scripts/Config/SignInMechanicConfig.h"
#include "Scripts/Config/StickersConfig.h"
#include "Scripts/Config/TestConfig.h"
#include "Scripts/Config/TipsConfig.h"

namespace Tamberlis::inline Config {

namespace {

template <class... Rows>
struct Tables {
    static Task<> Load() { return WhenAll({ConfigTableLoader<Rows>::Load()...}); }
    static void Clear() { (ConfigTableLoader<Rows>::Clear(), ...); }
    static std::vector<TableSchema> Schemas() { return {SchemaOf<Rows>()...}; }
};

using LoadedTables = Tables<ActivityConfig, AssetsConfig, BookkeepingLabelConfig, CatBookConfig, CatSpineEventConfig,
                            DailySummaryConfig, DialogueConfig, GuideConfig, GuideBookConfig, LetterConfig,
                            LuckyDrawMechanicConfig, ShopCatsConfig, ShopDecorationConfig, ShopItemsConfig,
                            SignInConfig, SignInMechanicConfig, StickersConfig, TestConfig, TipsConfig>;

} // namespace

Task<> ConfigManager::Load() {
    return LoadedTables::Load();
}

// Must come between two loads, since a load adds to the rows that are there and fails at the first
// id it meets again.
void ConfigManager::Clear() {
    LoadedTables::Clear();
}

std::vector<TableSchema> ConfigManager::Schemas() {
    auto schemas = LoadedTables::Schemas();
    // Added by hand, since a place in `LoadedTables` would also load it.
    schemas.push_back(SchemaOf<CatsInventoryConfig>());
    return schemas;
}

} // namespace Tamberlis::inline Config
