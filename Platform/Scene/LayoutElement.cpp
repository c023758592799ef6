/*
 * Parses XML into a tree of elements that know their file and line, and writes such a tree back.
 * ToXml stores each source in an extra attribute, which Parse takes out again, so errors in a
 * rewritten layout still point to the original text. Attribute names are unique within an element
 * because Set removes the old one first.
 */
#include "Platform/Scene/LayoutElement.h"

#include <fmt/format.h>
#include <pugixml.hpp>
#include <sstream>

#include <algorithm>
#include <utility>

namespace Tamberlis {
namespace {

constexpr const char* SourceAttribute = "_at";
constexpr int DeepestNesting = 100;

/// Reads the elements in the order of the text, counting lines as it goes.
class ElementReader {
public:
    ElementReader(std::string_view xml, std::string_view file) : xml(xml), file(file) {}

    std::string SourceAt(std::ptrdiff_t offset) {
        for (; position < offset && position < std::ssize(xml); ++position) line += xml[position] == '\n';
        return fmt::format("{}:{}", file, line);
    }

    LayoutElement Read(pugi::xml_node node, int depth) {
        LayoutElement element{.Kind = node.name()};
        for (const pugi::xml_attribute attribute : node.attributes()) element.Set(attribute.name(), attribute.value());
        // Taken out so that it never reaches the fields as an unknown attribute. A recorded source
        // goes before the position in this text.
        auto recorded = element.Take(SourceAttribute);
        element.Source = recorded ? std::move(*recorded) : SourceAt(node.offset_debug());
        // The root has depth 0, so depth 100 passes and 101 fails. The check stands before the
        // recursion, which bounds the stack.
        if (depth > DeepestNesting) element.Fail("the elements are nested too deeply");
        for (const pugi::xml_node child : node.children()) {
            // The default parse options drop comments and whitespace between elements, so what is
            // left besides elements is real text.
            if (child.type() != pugi::node_element) element.Fail("a text belongs in an attribute, such as text=\"…\"");
            element.Children.push_back(Read(child, depth + 1));
        }
        return element;
    }

private:
    // Both views are borrowed from the arguments of Parse, so a reader must not outlive that call.
    std::string_view xml;
    std::string_view file;
    std::ptrdiff_t position = 0;
    int line = 1;
};

void Write(const LayoutElement& element, pugi::xml_node parent) {
    pugi::xml_node node = parent.append_child(element.Kind.c_str());
    node.append_attribute(SourceAttribute) = element.Source.c_str();
    for (const auto& [name, value] : element.Attributes) node.append_attribute(name.c_str()) = value.c_str();
    for (const LayoutElement& child : element.Children) Write(child, node);
}

} // namespace

LayoutElement LayoutElement::Parse(std::string_view xml, std::string_view file) {
    pugi::xml_document document;
    ElementReader reader(xml, file);
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw LayoutError(fmt::format("{}: {}", reader.SourceAt(result.offset), result.description()));
    // pugixml reports a text without any element as an error above, so there is a root here.
    LayoutElement root = reader.Read(document.document_element(), 0);
    // pugixml itself accepts several outermost elements.
    if (document.document_element().next_sibling()) root.Fail("a file has one outermost element");
    return root;
}

std::string LayoutElement::ToXml() const {
    pugi::xml_document document;
    Write(*this, document);
    std::ostringstream text;
    // Raw format puts in no line breaks or indentation, so lines counted in this text would say
    // nothing about the original file.
    document.save(text, "", pugi::format_raw | pugi::format_no_declaration);
    return std::move(text).str();
}

const std::string* LayoutElement::Find(std::string_view name) const {
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    return found == Attributes.end() ? nullptr : &found->Value;
}

void LayoutElement::Set(std::string name, std::string value) {
    Take(name);
    Attributes.push_back({std::move(name), std::move(value)});
}

std::optional<std::string> LayoutElement::Take(std::string_view name) {
    const auto found = std::ranges::find(Attributes, name, &Attribute::Name);
    if (found == Attributes.end()) return std::nullopt;
    // The value is moved out before the erase, which destroys the attribute and invalidates the
    // iterator.
    std::string value = std::move(found->Value);
    Attributes.erase(found);
    return value;
}

void LayoutElement::Fail(std::string_view message) const {
    throw LayoutError(fmt::format("{}: {}", Source, message));
}

} // namespace Tamberlis
