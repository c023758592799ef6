/*
 * Matches a layout element's attributes and children to the fields that an object described, and
 * copies those fields between objects. Attributes go through a field's Read and child elements
 * through its ReadElement, and a field has at most one of the two. Mistakes leave as LayoutError
 * with the element's source.
 */
#include "Platform/Scene/Fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace Tamberlis {

List<std::string_view> Fields::Names() const {
    List<std::string_view> names;
    for (const Field& field : fields) names.push_back(field.Name);
    return names;
}

bool Fields::Read(const LayoutElement& element, const LayoutElement::Attribute& attribute, SceneObject& owner) const {
    const Field* field = Find(attribute.Name);
    // A field that is written as a child element has no Read, so using its name as an attribute
    // counts as unknown.
    if (!field || !field->Read) return false;
    try {
        field->Read(attribute.Value, owner);
    } catch (const Failure& failure) {
        // The readers know just the text, so the place and the attribute are added here.
        element.Fail(fmt::format("{}=\"{}\": {}", attribute.Name, attribute.Value, failure.what()));
    }
    return true;
}

void Fields::ReadChild(const LayoutElement& child, SceneObject& owner) const {
    const Field* field = Find(child.Kind);
    if (!field || !field->ReadElement) child.Fail(fmt::format("<{}> is unknown here", child.Kind));
    field->ReadElement(field->Value, child, owner);
}

void Fields::ReadAll(const LayoutElement& element, SceneObject& owner) const {
    for (const auto& attribute : element.Attributes) {
        if (Read(element, attribute, owner)) continue;
        element.Fail(fmt::format("<{}> has no attribute {}", element.Kind, attribute.Name));
    }
    for (const LayoutElement& child : element.Children) ReadChild(child, owner);
}

void Fields::CopyFrom(const Fields& original, const CopyMap& copies) const {
    for (std::size_t index = 0; index < fields.size(); ++index) {
        // Fields are paired by position, so both objects must describe the same fields in the same
        // order. Shorthands have no Copy, as the fields they set are copied themselves.
        if (fields[index].Copy) fields[index].Copy(fields[index].Value, original.fields.at(index).Value, copies);
    }
}

const Fields::Field* Fields::Find(std::string_view name) const {
    // The first field of a name wins, which matters when several components describe themselves
    // into one Fields.
    const auto found = std::ranges::find(fields, name, &Field::Name);
    return found == fields.end() ? nullptr : &*found;
}

int Fields::ReadChoice(std::string_view text, const List<std::string_view>& words) {
    // With the words "left" and "right", both "right" and "1" give 1.
    if (const int index = words.IndexOf(text); index >= 0) return index;
    if (const auto number = TryParse<int>(text)) return *number;
    throw FormatError("it is one of " + Text::Join({words.begin(), words.end()}, ", "));
}

} // namespace Tamberlis
