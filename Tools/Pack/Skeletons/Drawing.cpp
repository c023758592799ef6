/*
 * Cuts an SVG drawing into pieces that can each be drawn alone. The constructor parses the text,
 * and Groups turns each child of the root that has an id into markup of its own. Markup walks the
 * nodes recursively and puts a copy in place of each "use", which it finds through Used, while
 * Element writes the tags.
 */
#include "Tools/Pack/Skeletons/Drawing.h"

#include <pugixml.hpp>

#include <algorithm>
#include <string_view>

#include "Tools/Pack/SourceError.h"

namespace Tamberlis::Pack {
namespace {

// Bounds the depth at which a "use" is still followed, which ends the recursion when one leads
// back to itself.
constexpr int DeepestNesting = 32;

class Drawing {
public:
    Drawing(const std::string& svg, const std::filesystem::path& file) : svg(svg), file(file) {
        if (const auto result = document.load_string(svg.c_str()); !result)
            throw SourceError(file, LineAt(result.offset), result.description());
    }

    std::vector<DrawingGroup> Groups() const {
        std::vector<DrawingGroup> groups;
        const pugi::xml_node root = document.document_element();
        for (const pugi::xml_node node : root.children()) {
            // The root's attributes go onto an enclosing g, so that the group keeps the style it
            // inherited from the root.
            if (const auto id = node.attribute("id"))
                groups.push_back({id.value(), Element("g", root, Markup(node, 0)), LineAt(node.offset_debug())});
        }
        return groups;
    }

private:
    std::string Markup(pugi::xml_node node, int depth) const {
        // The g carries the attributes of the "use", such as a transform, and so applies them to
        // the copy inside.
        if (node.name() == std::string_view("use")) return Element("g", node, Markup(Used(node, depth), depth + 1));
        std::string content;
        for (const pugi::xml_node child : node.children()) content += Markup(child, depth + 1);
        return Element(node.name(), node, content);
    }

    pugi::xml_node Used(pugi::xml_node use, int depth) const {
        const std::string href = use.attribute("href").value();
        const pugi::xml_node used = document.find_node([&](pugi::xml_node node) {
            return node.attribute("id") && href == std::string("#") + node.attribute("id").value();
        });
        // Depth grows by one with each child or copy entered, so a circle of uses reaches 32 and
        // fails here.
        if (used && depth < DeepestNesting) return used;
        throw SourceError(file, LineAt(use.offset_debug()), href + (used ? " uses itself" : " is not in the drawing"));
    }

    static std::string Element(std::string_view name, pugi::xml_node attributesOf, const std::string& content) {
        std::string attributes;
        for (const pugi::xml_attribute attribute : attributesOf.attributes()) {
            const std::string_view key = attribute.name();
            // Copies would repeat an id, the href has been replaced by what it pointed to, and the
            // other two belong to a whole document.
            if (key != "id" && key != "href" && key != "xmlns" && key != "viewBox")
                attributes += fmt::format(R"( {}="{}")", key, attribute.value());
        }
        return fmt::format("<{0}{1}>{2}</{0}>", name, attributes, content);
    }

    int LineAt(std::ptrdiff_t offset) const {
        return 1 + static_cast<int>(std::ranges::count(std::string_view(svg).substr(0, offset), '\n'));
    }

    // Both references must outlive the object, which GroupsOfDrawing ensures by using it within
    // one expression.
    const std::string& svg;
    const std::filesystem::path& file;
    pugi::xml_document document;
};

} // namespace

std::vector<DrawingGroup> GroupsOfDrawing(const std::string& svg, const std::filesystem::path& file) {
    return Drawing(svg, file).Groups();
}

} // namespace Tamberlis::Pack
