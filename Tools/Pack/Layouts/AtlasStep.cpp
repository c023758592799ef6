/*
 * Gathers the sprites of one atlas from SVG files and TOML lists into an element tree, and writes
 * its XML as a bundle. Every sprite passes through Add, which checks SVG texts and refuses a name
 * already taken by another file or list. Errors from the parsers and the portrait drawing are
 * rethrown with the source's place.
 */
#include <fmt/format.h>
#include <toml++/toml.h>
#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "Platform/Graphics/SpriteAtlas.h"
#include "Tools/Pack/Layouts/LayoutSteps.h"
#include "Tools/Pack/Skeletons/Portraits.h"
#include "Tools/Pack/SourceError.h"

namespace Tamberlis::Pack {
namespace {

class AtlasBuilder {
public:
    explicit AtlasBuilder(Job& job) : job(job) {}

    void AddList(const std::string& file) {
        try {
            for (const auto& [name, value] : toml::parse(job.Read(file))) {
                const int line = static_cast<int>(value.source().begin.line);
                const auto text = value.value<std::string>();
                // A value that is not a string, such as a number or a table, gives an empty
                // optional here.
                if (!text || text->empty())
                    throw SourceError(job.Locate(file), line, "a sprite is an emoji or an SVG text");
                Add(std::string(name.str()), text->starts_with("skeleton ") ? Portrait(*text, file, line) : *text, file,
                    line);
            }
        } catch (const toml::parse_error& error) {
            throw SourceError(job.Locate(file), static_cast<int>(error.source().begin.line), error.description());
        }
    }

    void Add(const std::string& name, const std::string& source, const std::string& file, int line) {
        const bool isSvg = source.find("<svg") != source.npos;
        if (isSvg) CheckSvg(source, file, line);
        // When the name is taken, emplace leaves the map alone and returns the earlier entry,
        // whose place goes into the message.
        const auto [other, isNew] = sources.emplace(name, fmt::format("{}:{}", file, line));
        if (!isNew) throw SourceError(job.Locate(file), line, fmt::format("{} is already at {}", name, other->second));
        atlas.Children.push_back({isSvg ? "Svg" : "Emoji", {{"name", name}, {"source", source}}, {}, other->second});
    }

    void Write() { job.WriteBundle(SpriteAtlas::PathOf(job.Name()), SpriteAtlas::Kind, AsBytes(atlas.ToXml())); }

private:
    std::string Portrait(const std::string& request, const std::string& file, int line) {
        try {
            return portraits.Draw(request);
        } catch (const Failure& failure) {
            throw SourceError(job.Locate(file), line, failure.what());
        }
    }

    void CheckSvg(const std::string& svg, const std::string& file, int line) const {
        pugi::xml_document document;
        if (const auto result = document.load_string(svg.c_str()); !result) {
            // The offset is where the parser stopped, so the line breaks before it give the line:
            // an error in the third line of a file has two before it, and 1 + 2 = 3.
            const auto lines = std::ranges::count(std::string_view(svg).substr(0, result.offset), '\n');
            throw SourceError(job.Locate(file), line + static_cast<int>(lines), result.description());
        }
        try {
            // The sprite is dropped at once; the call is there for the exception it throws on a
            // picture it cannot use. The atlas keeps the text.
            Sprite::FromSvg(svg);
        } catch (const InvalidData& failure) {
            throw SourceError(job.Locate(file), line, failure.what());
        }
    }

    Job& job;
    // Must stay below `job`, since members are initialised in the order of declaration.
    Portraits portraits{job};
    LayoutElement atlas{"Atlas"};
    std::map<std::string, std::string> sources;
};

} // namespace

void PackAtlas(Job& job) {
    AtlasBuilder builder(job);
    // Subfolders are listed too but only the stem counts, so a/star.svg and b/star.svg would
    // clash.
    for (const std::string& file : job.List(job.Source(), ".svg"))
        builder.Add(std::filesystem::path(file).stem(), job.Read(file), file, 1);
    // Lists follow the files, so a name found in both is reported at its line in the list.
    for (const std::string& file : job.List(job.Source(), ".toml")) builder.AddList(file);
    builder.Write();
}

} // namespace Tamberlis::Pack
