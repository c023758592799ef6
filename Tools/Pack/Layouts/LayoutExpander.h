#pragma once

#include <map>
#include <string>
#include <string_view>

#include "Platform/Scene/LayoutElement.h"
#include "Tools/Pack/Job.h"

namespace Tamberlis::Pack {

/// Replaces the styles, pieces, conditions and repeats of a layout by what they stand for. Throws LayoutError.
class LayoutExpander {
public:
    explicit LayoutExpander(Job& job);

    LayoutElement Expand(LayoutElement root);

private:
    void ExpandInto(List<LayoutElement>& siblings, LayoutElement element, int depth);
    LayoutElement Include(LayoutElement use, const std::string& file);
    /// Adds what the named styles hold to `target`.
    void ApplyStyles(LayoutElement& target, std::string_view names, int depth) const;
    LayoutElement Styled(LayoutElement element) const;
    void AddStyle(LayoutElement style);

    Job& job;
    std::map<std::string, LayoutElement> styles;
    /// The file of each piece.
    std::map<std::string, std::string> pieces;
};

} // namespace Tamberlis::Pack
