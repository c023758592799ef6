/*
 * Gathers the components of one object, or of its whole subtree, that can be cast to a requested
 * type. Both queries fill the list of a TempList through the same collector, and the subtree query
 * recurses from parent to child. The results are plain pointers, which do not keep the components
 * alive.
 */
#pragma once

#include "Scripts/Core/Collections/ListPool.h"
#include "Scripts/Core/Extensions/Placed.h"

namespace Tamberlis::inline Extend {

/// Queries whose results are borrowed lists.
class ComponentEx {
public:
    /// In the order of attachment.
    template <class T>
    static TempList<T*> GetComponentsNonAlloc(Placed object) {
        TempList<T*> found;
        Collect(*object, *found.List);
        return found;
    }

    /// Depth first, beginning with the object itself.
    template <class T>
    static TempList<T*> GetComponentsInChildrenNonAlloc(Placed object, bool includeInactive = false) {
        TempList<T*> found;
        CollectBelow(*object, includeInactive, *found.List);
        return found;
    }

private:
    template <class T>
    static void Collect(const SceneObject& object, List<T*>& found) {
        for (const auto& component : object.Components()) {
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
    }

    template <class T>
    static void CollectBelow(const SceneObject& object, bool includeInactive, List<T*>& found) {
        Collect(object, found);
        for (const auto& child : object.Children()) {
            // Tests the flag of each child but not of the starting object, which contributes even
            // when inactive. A skipped child takes its whole branch with it, active grandchildren
            // included.
            if (includeInactive || child->ActiveSelf()) CollectBelow(*child, includeInactive, found);
        }
    }
};

} // namespace Tamberlis::inline Extend
