#pragma once

#include "Scripts/Core/Reflection/ClassInfo.h"

namespace Tamberlis::inline Reflection {

/// Finds classes by the BaseAttribute that they themselves carry. The game's modules are scanned at the first use, so
/// their classes must be in the ClassRegistry by then.
class ReflectionManager {
public:
    using Classes = Ref<const List<const ClassInfo*>>;

    /// The classes marked with exactly T, in the registry's order; none, not an empty list, when there are none.
    template <class T>
    static Classes GetTypes() {
        return GetTypes(typeid(T));
    }

    /// Scans further modules.
    static void Load(const List<std::string>& moduleNames);

private:
    static Classes GetTypes(std::type_index attribute);
};

} // namespace Tamberlis::inline Reflection
