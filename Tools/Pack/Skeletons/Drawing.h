#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Tamberlis::Pack {

/// A group of a drawing that can be drawn by itself.
struct DrawingGroup {
    std::string Id;
    /// On one line, with the style that it inherits and with copies of what it uses.
    std::string Markup;
    int Line = 0;
};

/// The children of the root that have an id. A mistake raises a SourceError.
std::vector<DrawingGroup> GroupsOfDrawing(const std::string& svg, const std::filesystem::path& file);

} // namespace Tamberlis::Pack
