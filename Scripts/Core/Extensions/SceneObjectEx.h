#pragma once

#include <string>
#include <string_view>

#include "Scripts/Core/Extensions/ComponentEx.h"
#include "Scripts/Core/Extensions/PoseEx.h"

namespace Tamberlis::inline Extend {

/// Scene objects' hierarchy, components and pose in one call.
class SceneObjectEx : public PoseEx, public ComponentEx {
public:
    using Objects = List<Handle<SceneObject>>;

    static Handle<SceneObject> GetParent(Placed child) { return child->Parent(); }
    /// From the nearest up to the root.
    static Objects GetParents(Placed child, bool includeSelf);

    static Objects GetChildren(Placed parent);
    /// Appends to the list.
    static void GetChildren(Placed parent, Objects& list);
    static TempList<SceneObject*> GetChildrenNonAlloc(Placed parent);
    /// Every descendant, each before its own.
    static Objects GetAllChildren(Placed parent);
    static void GetAllChildren(Placed parent, Objects& list);

    static Transform& GetChild(Placed parent, int index) { return parent->Child(index).GetTransform(); }
    /// By name, or by a path with slashes.
    static Handle<SceneObject> FindChild(Placed parent, std::string_view name) { return parent->Find(name); }
    static SceneObject& GetOrCreateChild(Placed parent, const std::string& name);
};

} // namespace Tamberlis::inline Extend
