/*
 * Runs the packer on small folders and checks how much it redoes, what its manifest says and how
 * it reports mistakes. The extra step PackList turns the lines of a .list file into dependencies,
 * so a test can lay out its own graph of bundles. Packing::Run returns how many sources were
 * packed in that run. Runs within a test share one build folder, so later results depend on
 * earlier ones.
 */
#include <gmock/gmock.h>

#include "Platform/Base/Text.h"
#include "Platform/Device/Files.h"
#include "Scripts/Core/FileSystem/BundleConst.h"
#include "Scripts/Core/FileSystem/BundleManifest.h"
#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/Packer.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A source that lists what it needs, and also holds a shared file and the names in a folder.
void PackList(Pack::Job& job) {
    // An empty file splits into one empty text, which must not count as a need.
    List<std::string> needs = Text::Split(job.Text(), '\n');
    needs.Remove("");
    // Asking whether `shared` exists has to count as an input too: the file is absent at first,
    // and its arrival must redo the bundle.
    const std::string shared = job.Exists("shared") ? job.Read("shared") : "";
    job.WriteBundle(job.Name(), "text", AsBytes(shared + Text::Join(job.List("Art", ".svg"), "")), needs);
}

struct Packing : testing::Test {
    int Run(uint64_t edition = 1) const {
        std::vector<Pack::Step> steps = Pack::ContentSteps();
        steps.push_back({"Lists", ".list", PackList});
        return Pack::Packer(Content.Path(), Build / "files", edition).Run(steps);
    }

    void ExpectMistake(const std::string& source, std::string_view text, const std::string& report) const {
        Content.Write(source, text);
        EXPECT_THAT([&] { Run(); }, testing::ThrowsMessage<Pack::SourceError>(HasSubstr(source + ":" + report)))
            << text;
        std::filesystem::remove(Content / source);
    }

    TempFolder Content, Build;
    // Has to follow Build, since members are initialised in the order of their declaration.
    const std::filesystem::path Bundles = Build / "files" / BundleConst::PLATFORM_FOLDER;
};

TEST_F(Packing, RedoesOnlyWhatAChangeAffects) {
    Content.Write("Lists/a.list", "");
    Content.Write("Texts/Func.txt", "猫");
    EXPECT_EQ(Run(), 2);
    EXPECT_EQ(Run(), 0);
    for (const char* changed : {"Texts/Func.txt", "shared", "Art/new.svg"}) {
        Content.Write(changed, "new");
        EXPECT_EQ(Run(), 1) << changed;
    }
    std::filesystem::remove(Bundles / "a.bundle");
    EXPECT_EQ(Run(), 1);
    // A new edition redoes both sources though neither has changed.
    EXPECT_EQ(Run(2), 2);
    EXPECT_TRUE(std::filesystem::exists(Bundles / "res/others/func.txt.bundle"));
    std::filesystem::remove(Content / "Texts/Func.txt");
    // Nothing is packed, yet the bundle of the removed source is deleted.
    EXPECT_EQ(Run(2), 0);
    EXPECT_FALSE(std::filesystem::exists(Bundles / "res/others/func.txt.bundle"));
}

TEST_F(Packing, TheManifestListsDependenciesTransitively) {
    Content.Write("Lists/a.list", "B");
    Content.Write("Lists/b.list", "c");
    Content.Write("Lists/c.list", "");
    Run();
    // Only c changes, but a reaches it through b, so the list for a has to grow by d.
    Content.Write("Lists/c.list", "d");
    Content.Write("Lists/d.list", "");
    Run();
    const auto manifest = BundleManifest::Parse(ReadFile(Bundles / "assetbundles.manifest"));
    EXPECT_THAT(manifest.GetAllDependencies("a.bundle"), ElementsAre("b.bundle", "c.bundle", "d.bundle"));
}

TEST_F(Packing, AMistakeNamesItsFileAndLine) {
    Content.Write("Lists/A.list", "");
    ExpectMistake("Lists/a.list", "", "1: Lists/A.list gives");
    ExpectMistake("Lists/b.list", "a\nNothing", "2: no source gives nothing.bundle");
    ExpectMistake("Lists/b.list", "b", "1: b.bundle needs itself");
    ExpectMistake("Texts/a.txt", "fine\n\xC3(", "2: the text is not UTF-8");
    ExpectMistake("BuiltIn/a.mixer", "Master 1\nBgm 2", "2: ");
    for (const char* score : {"\ntempo fast", "\ntrack kazoo", "track bell\nH4", "track bell\nC4:0", "track cat\nC4@x",
                              "track cat\nC4>", "bar 4\n# no notes"}) {
        ExpectMistake("Sounds/a.score", score, "2: ");
    }
    // Each note lasts one beat: two fill the first bar, and the third ends on beat 3, where a bar
    // line would need beat 4.
    ExpectMistake("Sounds/a.score", "bar 2\ntrack bell\nC4 C4 |\nC4 |", "4: a bar line falls on beat 3");
}

TEST_F(Packing, LeavesAFolderOfOtherFilesAlone) {
    Build.Write("files/precious", "mine");
    EXPECT_THROW(Run(), std::runtime_error);
    EXPECT_TRUE(std::filesystem::exists(Build / "files/precious"));
}

} // namespace

} // namespace Tamberlis
