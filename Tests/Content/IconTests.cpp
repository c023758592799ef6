/*
 * Checks that the sprites named by several config tables exist in the atlas their screens draw
 * from. One template does the work: it loads an atlas, walks the rows of a table and looks up the
 * name that each given column yields. A column is either a pointer to a member or a function of
 * the row, which lets the same check cover names that are built from the row's id.
 */
#include "Platform/Base/Format.h"
#include "Platform/Graphics/SpriteAtlas.h"
#include "Scripts/Config/ActivityConfig.h"
#include "Scripts/Config/AssetsConfig.h"
#include "Scripts/Config/BookkeepingLabelConfig.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Config/LetterConfig.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Config/SignInConfig.h"
#include "Scripts/Config/StickersConfig.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/Stage.h"

#include <gtest/gtest.h>

namespace Tamberlis {
namespace {

/// Expects the atlas to have the sprite that each of the columns names in each row of the table.
template <class Table, class... Columns>
void ExpectSprites(const char* atlasName, Columns... columns) {
    // Loaded once per call and shared by the rows.
    const auto atlas = Finish(ResourceMgr::Instance().Load<SpriteAtlas>(SpriteAtlas::PathOf(atlasName))).Resource;
    for (const Table& row : Table::All()) {
        // std::invoke accepts both a member pointer and a lambda, and the conversion to
        // std::string gives the braced list a single element type.
        for (const std::string& name : {std::string(std::invoke(columns, row))...}) {
            // An empty name counts as "no picture" and passes, which is also how a lambda exempts
            // a row.
            EXPECT_TRUE(name.empty() || atlas->GetSprite(name)) << Table::Table << " " << row.Id << ": " << name;
        }
    }
}

TEST(TableIcons, AreAllInTheirAtlases) {
    const Stage stage;
    // The tables must be loaded before the first ExpectSprites call, which walks their rows.
    Finish(ConfigManager::Load());
    ExpectSprites<BookkeepingLabelConfig>("Labels", &BookkeepingLabelConfig::Icon1, &BookkeepingLabelConfig::Icon2);
    ExpectSprites<AssetsConfig>("Assets", &AssetsConfig::Icon1);
    ExpectSprites<StickersConfig>("Stickers", &StickersConfig::Icon);
    ExpectSprites<LetterConfig>("Rewards", &LetterConfig::Image);
    ExpectSprites<SignInConfig>("Items", &SignInConfig::Icon, &SignInConfig::IconMultiple);
    ExpectSprites<ActivityConfig>("Items", &ActivityConfig::Icon, &ActivityConfig::IconMultiple);

    // The reward popup shows an award by its id. The head of a set and an exchange offer are never awarded.
    const auto byId = [](const auto& row) { return ToText(row.Id); };
    ExpectSprites<ShopCatsConfig>("Items", byId);
    // Exchange offers are exempt from the lookup by id alone; their IconPath is still checked like
    // that of other rows.
    ExpectSprites<ShopItemsConfig>("Items", &ShopItemsConfig::IconPath, [&](const auto& row) {
        return ShopItemsConfig::ExchangeItem().Contains(row.Id) ? "" : byId(row);
    });
    // A row whose id equals the head of its own set yields an empty name and is passed over.
    ExpectSprites<ShopDecorationConfig>(
        "Items", [&](const auto& row) { return row.Id == ItemId::SetHead(row.Id) ? "" : byId(row); });
}

} // namespace
} // namespace Tamberlis
