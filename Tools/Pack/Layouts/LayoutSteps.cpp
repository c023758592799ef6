/*
 * Packs a layout as a prefab or a scene: it is parsed, expanded, and written with the resources it
 * names as the bundle's dependencies. These are collected after the expansion, so they include
 * what styles and pieces bring in and leave out what a condition drops.
 */
#include "Tools/Pack/Layouts/LayoutSteps.h"

#include <fmt/format.h>

#include <set>

#include <string_view>

#include "Platform/Base/Text.h"
#include "Platform/Graphics/SpriteAtlas.h"
#include "Platform/Scene/FieldText.h"
#include "Platform/Scene/LayoutScene.h"
#include "Scripts/Core/FileSystem/BundleConst.h"
#include "Tools/Pack/Layouts/LayoutExpander.h"

namespace Tamberlis::Pack {
namespace {

/// The packer does not know the components, so it goes by the attribute's name.
std::string AtlasNamedBy(std::string_view attribute, const std::string& word) {
    const std::string name = Text::ToLower(attribute);
    // Here the word is the atlas itself; in the sprite attributes below, the atlas is a part of
    // the sprite's name.
    if (name.ends_with("atlas")) return word;
    return name == "icon" || name.ends_with("sprite") || name.ends_with("sprites") ? SpriteName(word).Atlas : "";
}

void CollectResources(const LayoutElement& element, const List<std::string>& atlases, std::set<std::string>& paths) {
    for (const auto& [name, value] : element.Attributes) {
        for (const std::string& word : FieldWords(value)) {
            if (Text::ToLower(word).starts_with("res/")) {
                paths.insert(word);
            } else if (const std::string atlas = AtlasNamedBy(name, word); !atlas.empty()) {
                // The list holds folder paths such as "Atlases/x", hence the prefix.
                if (!atlases.Contains("Atlases/" + atlas)) element.Fail("there is no atlas named " + atlas);
                paths.insert(SpriteAtlas::PathOf(atlas));
            }
        }
    }
    for (const LayoutElement& child : element.Children) CollectResources(child, atlases, paths);
}

void WriteLayout(Job& job, const std::string& path, std::string_view kind) {
    const LayoutElement layout = LayoutExpander(job).Expand(LayoutElement::Parse(job.Text(), job.Source()));
    job.WriteBundle(path, kind, AsBytes(layout.ToXml()), ResourcesOf(layout, job));
}

} // namespace

void PackLayout(Job& job) {
    // A piece gets no bundle of its own; LayoutExpander copies it into the layouts that use it.
    if (job.Name().starts_with("Pieces/")) return;
    const std::string name = Text::Replace(job.Name(), "Screens/", "");
    // "Screens/Home" gives "Res/Prefabs/UI/Home.prefab", and "Spine/Cat" gives
    // "Res/Prefabs/Spine/Cat.prefab".
    WriteLayout(job, fmt::format("Res/Prefabs/{}{}.prefab", name.starts_with("Spine/") ? "" : "UI/", name),
                Prefab::Kind);
}

void PackScene(Job& job) {
    WriteLayout(job, "Res/Scenes/" + job.Name() + BundleConst::SCENE_FILE_EXT, LayoutScene::Kind);
}

std::vector<std::string> ResourcesOf(const LayoutElement& layout, Job& job) {
    // The set drops repeats and fixes the order, whatever the order in the layout.
    std::set<std::string> paths;
    CollectResources(layout, job.List("Atlases", "/"), paths);
    return {paths.begin(), paths.end()};
}

} // namespace Tamberlis::Pack
