/*
 * Follows assets from bundle files through ArchiveMgr, which counts the users of each bundle, up
 * to ResourceMgr, which loads typed assets by path. The fixture writes small bundles that depend
 * on each other, and Loaded tells which of their texts are in memory. The tests combine
 * overlapping requests, unloading, cache clearing and failures, and then compare that list. Both
 * managers are shared by the whole process, so a test has to balance its loads.
 */
#include <gmock/gmock.h>

#include "Platform/Assets/AudioClip.h"
#include "Platform/Assets/TextAsset.h"
#include "Scripts/Core/FileSystem/ArchiveMgr.h"
#include "Scripts/Core/FileSystem/LocalArchiveLoader.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Tests/Support/ConsoleLines.h"
#include "Tests/Support/Finish.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/Containers.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Texts that hold their own names: a needs b, which needs c, and so does d.
struct Resources : testing::Test {
    // The root folder, the manifest and the bundles must be in place before Initialize, which
    // needs the manifest.
    Resources() {
        AppFiles::SetRoot(Files.Path());
        // The manifest lists indirect dependencies too, so a names c as well as b.
        const Pack::DependencyTable needs{
            {"a.bundle", {"b.bundle", "c.bundle"}}, {"b.bundle", {"c.bundle"}}, {"d.bundle", {"c.bundle"}}};
        Files.Write(BundleConst::ManifestFile(), Pack::EncodeManifest(needs));
        for (const char* name : {"a", "b", "c", "d", "res/spriteatlas/e.spriteatlas"}) Write(name);
        Finish(Manager.Initialize());
    }

    static std::string FileOf(const std::string& name) { return BundleConst::PLATFORM_FOLDER + BundlePathOf(name); }

    void Write(const std::string& name, const std::string& kind = "text") const {
        AssetData data{BundlePathOf(name), kind, ToBytes(name)};
        // The bundle itself names only the direct dependency, unlike the manifest.
        // AnAssetKeepsItsDependenciesPastAClearing depends on this difference.
        if (name == "a") data.Dependencies = {"b.bundle"};
        Files.Write(FileOf(name), AssetBundle::Encode(data));
    }

    /// The names of those that are in memory.
    static std::string Loaded() {
        // The names appear in a fixed order, whatever the order of loading, so results can be
        // compared as text.
        std::string names;
        for (const char* name : {"a", "b", "c", "d"}) names += Assets::Find<TextAsset>(name) ? name : "";
        return names;
    }

    TempFolder Files;
    ResourceMgr& Manager = ResourceMgr::Instance();
};

TEST_F(Resources, RequestsShareALoadAndReleaseWhatTheyTook) {
    std::vector<float> fractions;
    const auto first = ArchiveMgr::LoadBundle("a.bundle", [&](float fraction) { fractions.push_back(fraction); });
    const Ref<Bundle> bundle = Finish(ArchiveMgr::LoadBundle("a.bundle"));
    // The second request joined the load that was already running: both get the same bundle, and
    // it counts two users.
    EXPECT_TRUE(Finish(first) == bundle && bundle->RefCount == 2);
    EXPECT_THAT(fractions, ElementsAre(1));
    ArchiveMgr::UnloadBundle(bundle);
    // The bundle c is here only because a needs it, and unloading it by name must not take it away
    // from a.
    ArchiveMgr::UnloadBundle("c.bundle");
    EXPECT_EQ(Loaded(), "abc");
    ArchiveMgr::UnloadBundle("a.bundle");
    EXPECT_EQ(Loaded(), "");

    const auto loading = ArchiveMgr::LoadBundle("c.bundle");
    // A bundle that is still loading cannot be unloaded. The call only logs an error, and the
    // request keeps its count of 1.
    ArchiveMgr::UnloadBundle("c.bundle");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Try to unload a loading bundle c.bundle")));
    EXPECT_EQ(Finish(loading)->RefCount, 1);
}

TEST_F(Resources, ClearingSparesWhatAHeldBundleNeeds) {
    for (const char* path : {"c.bundle", "a.bundle", "d.bundle", "d.bundle"}) Finish(ArchiveMgr::LoadBundle(path));
    // A single request does not protect a bundle from clearing, so a goes together with b. The
    // bundle d was requested twice and stays, along with c, which it needs. After one unload d is
    // down to a single request and goes as well.
    ArchiveMgr::ClearCache();
    EXPECT_EQ(Loaded(), "cd");
    ArchiveMgr::UnloadBundle("d.bundle");
    ArchiveMgr::ClearCache();
    EXPECT_EQ(Loaded(), "");
}

TEST_F(Resources, AFailedLoadLeavesNothingBehindAndCanBeTriedAgain) {
    std::filesystem::remove(Files / FileOf("b"));
    // Started before the failing call and left pending, so that two requests depend on the same
    // broken load and both must learn of the failure.
    const auto other = Manager.Load<TextAsset>("a");
    EXPECT_THROW(Finish(Manager.Load<TextAsset>("a")), IOError);
    EXPECT_THROW(Finish(other), IOError);
    // The dependency c exists and could be loaded, yet it must not stay behind when b fails.
    EXPECT_EQ(Loaded(), "");
    Write("b");
    Write("a", "sound");
    EXPECT_THAT([&] { Finish(Manager.Load<Asset>("a")); }, testing::ThrowsMessage<InvalidData>(HasSubstr("a.bundle")));
    // The failures above must not be remembered, or this load would fail despite the repaired
    // files.
    Write("a");
    EXPECT_EQ(Finish(Manager.Load<TextAsset>("a")).Resource->Text(), "a");
}

TEST_F(Resources, RepeatedLoadsAreCachedAndBalancedByUnloads) {
    const auto alongside = Manager.Load<TextAsset>("d");
    Finish(Manager.Load<TextAsset>("D"));
    // With the file gone, the next request can succeed only from memory.
    std::filesystem::remove(Files / FileOf("d"));
    const auto again = Manager.Load<TextAsset>("D");
    // Even a cached asset is delivered later and not at once, so callers meet the same order of
    // events in both cases.
    EXPECT_TRUE(again.IsPending());
    EXPECT_EQ(Finish(again).Resource, Finish(alongside).Resource);
    EXPECT_EQ(again.Result().Path, "d.bundle");
    // Three loads were made, counting both spellings of the name, and three unloads are needed.
    // Until the last one, d and its dependency c stay.
    for (int left = 3; left > 0; --left) {
        EXPECT_EQ(Loaded(), "cd");
        Manager.Unload(again.Result());
    }
    // The last unload lets c go, while d is still found because the finished requests in this test
    // hold its asset.
    EXPECT_EQ(Loaded(), "d");
}

TEST_F(Resources, AnAssetKeepsItsDependenciesPastAClearing) {
    const auto a = Finish(Manager.Load<TextAsset>("a"));
    Manager.ClearCache();
    // The asset a keeps b, which its bundle names directly. Nothing of the kind refers to c, so c
    // is gone although the manifest lists it for a.
    EXPECT_EQ(Loaded(), "ab");
    EXPECT_EQ(Finish(Manager.Load<TextAsset>("a")).Resource, a.Resource);
}

TEST_F(Resources, WhatIsMissingDamagedOrOfAnotherTypeIsReported) {
    Files.Write(FileOf("c"), "rubbish");
    // The file of c is unreadable and z has none. When the requested bundle itself fails, the
    // result is an empty resource and a logged error, whereas a missing dependency throws.
    for (const std::string name : {"c", "z"}) {
        EXPECT_EQ(Finish(Manager.Load<TextAsset>(name)).Resource, nullptr);
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("load bundle failed : " + name + ".bundle")));
    }
    EXPECT_THROW(Finish(Manager.Load<AudioClip>("d")), InvalidCast);
    EXPECT_THROW(Finish(Manager.LoadScene("Nowhere")), NullReference);
}

TEST_F(Resources, AtlasRequestsAndTheLocalLoaderReachTheSameFiles) {
    Ref<Asset> atlas;
    Assets::RequestAtlas("E", [&](Ref<Asset> loaded) { atlas = loaded; });
    // The atlas arrives through a callback, so frames have to pass before it can be checked.
    FrameLoop::RunFor(0.1);
    EXPECT_EQ(atlas->Name(), "e");

    LocalArchiveLoader& local = LocalArchiveLoader::Instance();
    EXPECT_THAT(Finish(local.LoadBundleManifest()).GetAllDependencies("d.bundle"), ElementsAre("c.bundle"));
    const Ref<Bundle> bundle = Finish(local.LoadBundle("D.bundle", nullptr));
    // The local loader brings in only the bundle asked for. Had it followed the manifest, c would
    // be listed too.
    EXPECT_EQ(Loaded(), "d");
    local.UnloadBundle(bundle);
    EXPECT_EQ(Loaded(), "");
}

TEST(PackedContent, LoadsByPathFromBesideTheProgram) {
    ResourceMgr& manager = ResourceMgr::Instance();
    Finish(manager.Initialize());
    const auto clip = Finish(manager.Load<AudioClip>("res/sounds/ui/Main-food.wav")).Resource;
    // The asset's name is the file name in lower case, without folder and extension.
    EXPECT_TRUE(clip->Name() == "main-food" && clip->Length() > 0.5f);
    EXPECT_THAT(Finish(manager.Load<TextAsset>("Res/Others/MouthData.txt")).Resource->Text(), HasSubstr("hello|"));
}

} // namespace

} // namespace Tamberlis
