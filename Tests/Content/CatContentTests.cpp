/*
 * Cross-checks the config tables against the art and sound they name: skins, animations and
 * palettes in the cat rig, sprites in the Items atlas, figure prefabs, meow sounds and the events
 * on the animation tracks. The fixture loads the rig, the atlas and the tables for each test, and
 * the tests then walk table rows and look the named things up. Failures inside the loops are
 * non-fatal expectations that print the name or id, so one run can list several gaps.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "Platform/Graphics/SpriteAtlas.h"
#include "Platform/Scene/Prefab.h"
#include "Platform/Skeleton/SkeletonView.h"
#include "Scripts/Actors/Actors.h"
#include "Scripts/Config/CatSpineEventConfig.h"
#include "Scripts/Config/ConfigManager.h"
#include "Scripts/Config/ItemId.h"
#include "Scripts/Config/ShopCatsConfig.h"
#include "Scripts/Config/ShopDecorationConfig.h"
#include "Scripts/Config/ShopItemsConfig.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Game/Services/AudioManager.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/Stage.h"

namespace Tamberlis {
namespace {

template <class T>
Ref<T> Load(const std::string& path) {
    return Finish(ResourceMgr::Instance().Load<T>(path)).Resource;
}

class CatContent : public testing::Test {
protected:
    CatContent() {
        RegisterActors();
        Finish(ConfigManager::Load());
    }

    // Takes a row id of the event table and reads the track of the animation that carries the
    // row's bare name. Track order and repeats are kept, because the tests below count equal
    // events and compare their sequence.
    List<std::string> EventsOf(uint32_t row) const {
        List<std::string> names;
        for (const Cue& event : rig->Animations.at(CatSpineEventConfig::At(row).Name).Events)
            names.push_back(event.Name);
        return names;
    }

    // Members are built in this order and before the constructor's body runs, so the stage exists
    // before the two loads, and the tables are read last.
    Stage stage;
    Ref<Rig> rig = Load<Rig>(Rig::PathOf("Cat"));
    Ref<SpriteAtlas> items = Load<SpriteAtlas>(SpriteAtlas::PathOf("Items"));
};

TEST_F(CatContent, EveryCatHasItsFiguresAnimationsAndPictures) {
    // These four names are not taken from the table; the names of its rows are added to them.
    List<std::string> animations{"stand", "stand2", "stand3", "start"};
    for (const auto& row : CatSpineEventConfig::All()) animations.push_back(row.Name);

    for (const auto& cat : ShopCatsConfig::All()) {
        EXPECT_TRUE(rig->FindSkin(cat.Wound_Skin)) << cat.Wound_Skin;
        for (const auto& icon : {cat.Icon1, cat.Icon2, cat.Icon3}) EXPECT_TRUE(items->GetSprite(icon)) << icon;
        for (const auto& name : {cat.Spine1, cat.Spine2}) {
            for (const auto& animation : animations) {
                // For a figure "A" and the animation "stand" this asks for "A/stand" and
                // "A_Z/stand".
                for (const char* form : {"/", "_Z/"})
                    EXPECT_TRUE(rig->FindAnimation(name + form + animation)) << name << form << animation;
            }
            // The empty prefix gives the plain figure, so a figure "A" needs the prefabs A, BKA
            // and LDA.
            for (const std::string screen : {"", "BK", "LD"}) {
                SceneObject& figure = Load<Prefab>("Res/Prefabs/Spine/" + screen + name + ".prefab")->Instantiate();
                EXPECT_EQ(figure.GetComponent<SkeletonView>()->GetSkeleton().Palette(), rig->Looks.at(name).Palette);
                figure.DestroyNow();
            }
        }
    }
}

TEST_F(CatContent, EveryDecorationHasItsPictureAndClothingItsSkin) {
    for (const auto& row : ShopDecorationConfig::All()) {
        EXPECT_TRUE(items->GetSprite(row.IconPath)) << row.IconPath;
        if (ItemId::Kind(row.Id) != 8) continue;
        // The row that heads a set passes without a skin; any other row of this kind must name one
        // in the rig.
        EXPECT_TRUE(row.Id == ItemId::SetHead(row.Id) || rig->FindSkin(row.Skin)) << row.Id;
    }
}

TEST_F(CatContent, EverySoundExistsAndHasItsKeyframe) {
    for (const auto& row : CatSpineEventConfig::All()) {
        int lists = 0;
        for (const auto& sounds : {row.Sound1, row.Sound2, row.Sound3, row.Sound4}) {
            // Counts the columns that hold sounds, not the sounds: two in Sound1 and one in Sound3
            // make 2, so the animation needs two "meow" events.
            lists += !sounds.empty();
            for (const auto& sound : sounds) EXPECT_TRUE(Finish(AudioManager::LoadCatMeow(sound))) << sound;
        }
        EXPECT_EQ(std::ranges::count(EventsOf(row.Id), "meow"), lists) << row.Name;
    }
}

TEST_F(CatContent, EveryReactionStartsAndEndsItsParticles) {
    for (const auto& item : ShopItemsConfig::All()) {
        if (ItemId::IsMoney(item.Id)) continue;
        for (const uint32_t row : {item.Normal_Spine, item.Like_Spine, item.Dislike_Spine, item.Special_Spine}) {
            List<std::string> events = EventsOf(row);
            // Meows may fall anywhere on the track, so they are taken out before the order of the
            // rest is compared.
            std::erase(events, "meow");
            // Exactly one start followed by one end passes; a missing, repeated or reversed event
            // fails.
            EXPECT_THAT(events, testing::ElementsAre("dropstart", "dropover")) << item.Id << ": " << row;
        }
    }
}

} // namespace
} // namespace Tamberlis
