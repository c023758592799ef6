#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Platform/Base/Failure.h"
#include "Platform/Base/List.h"

namespace Tamberlis {

/// A mistake in a layout; its text begins with the file and line.
struct LayoutError : Failure {
    using Failure::Failure;
};

/// An element of an XML file, which remembers where it was written.
struct LayoutElement {
    struct Attribute {
        std::string Name;
        std::string Value;
    };

    std::string Kind;
    List<Attribute> Attributes;
    List<LayoutElement> Children;
    /// "file:line".
    std::string Source;

    /// Throws LayoutError for a text that is not XML.
    static LayoutElement Parse(std::string_view xml, std::string_view file);
    /// XML from which Parse gives this tree again, with its sources.
    std::string ToXml() const;

    /// The attribute's value, or null.
    const std::string* Find(std::string_view name) const;
    /// Adds the attribute as the last, in place of any of that name.
    void Set(std::string name, std::string value);
    std::optional<std::string> Take(std::string_view name);
    [[noreturn]] void Fail(std::string_view message) const;
};

} // namespace Tamberlis
