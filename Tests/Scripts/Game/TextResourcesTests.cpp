/*
 * Passes broken text through the mouth, expression and private-text parsers. The registered loader
 * returns the path as the content, so the string given to a Load call is the very text being
 * parsed.
 */
#include <gmock/gmock.h>

#include "Platform/Assets/TextAsset.h"
#include "Scripts/Core/FileSystem/ResourceMgr.h"
#include "Scripts/Game/Services/MouthDataManager.h"
#include "Scripts/Game/Services/ResOthersMananger.h"
#include "Tests/Support/Finish.h"

namespace Tamberlis {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

/// Answers every path with the path itself as the text.
struct EchoLoader : IResourceLoader {
    Task<> Initialize() override { return {}; }
    Task<ResBundle<>> LoadResource(std::string path, std::type_index) override {
        co_return {path, New<TextAsset>(path)};
    }
    void UnloadResource(const std::string&) override {}
    Task<SceneBundle> LoadScene(std::string, ProgressHandler) override { throw NotSupported(); }
    void ClearCache() override {}
};

TEST(TextResources, SurviveMalformedLines) {
    ResourceMgr::Instance().RegisterLoader(New<EchoLoader>());
    // The later "a" line replaces the first, and its empty and non-numeric fields become 0. A lone
    // carriage return ends a line too, so "b" is a key of its own with a null value.
    const auto mouths = Finish(MouthDataManager::Load("a|9\r\nno bar\n\na|1,, 0.5 ,x\rb|"));
    EXPECT_THAT(mouths, SizeIs(2));
    EXPECT_THAT(*mouths.at("a"), ElementsAre(1, 0, 0.5, 0));
    EXPECT_FALSE(mouths.at("b"));

    // Here the first "E1" wins, and "E2" is dropped for having too few fields.
    const auto expressions = Finish(ResOthersMananger::ExpressionLoad("E1|x|talk|blink|m0,m1|more\nE1|x|a|b|c\nE2|x"));
    EXPECT_THAT(expressions, SizeIs(1));
    EXPECT_EQ(expressions.at("E1")->Act, "talk");
    EXPECT_THAT(expressions.at("E1")->Mouth, ElementsAre("m0", "m1"));

    EXPECT_EQ(Finish(ResOthersMananger::PrivateLoad("A\n\nB")), "AB");
    EXPECT_EQ(Finish(ResOthersMananger::PrivateLoad("\n\n")), std::nullopt);
}

} // namespace

} // namespace Tamberlis
