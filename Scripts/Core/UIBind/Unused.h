#pragma once

#include <cstdint>
#include <string>

#include "Platform/Scene/Fields.h"

namespace Tamberlis::inline UIBind {

/// On a layout's root: what of its screen the layout leaves out on purpose. The content check reads it.
struct Unused : Component {
    /// Members and references; those of a list's elements as "List.Member".
    List<std::string> Members;
    /// Handled ids that no control sends.
    List<std::uint32_t> Events;

    void Describe(Fields& fields) override { fields.Add("members", Members).Add("events", Events); }
};

} // namespace Tamberlis::inline UIBind
