/*
 * Keeps a description of each class that is added and finds them by module and name. Lookups scan
 * the list in the order of adding, so among equal names in a module the first added wins. Callers
 * get references and pointers into that list, not copies.
 */
#include "Scripts/Core/Reflection/ClassInfo.h"

#include <deque>

#include "Platform/Base/RunState.h"
#include "Platform/Base/Text.h"

namespace Tamberlis::inline Reflection {
namespace {

struct DescribedClasses {
    // A deque leaves its elements in place when it grows at the end, so pointers handed out
    // earlier stay valid.
    std::deque<ClassInfo> All;
};

const ClassInfo* FindIn(std::string_view module, std::string_view fullName) {
    for (const ClassInfo* info : ClassRegistry::ClassesOf(module)) {
        if (info->FullName == fullName) return info;
    }
    return nullptr;
}

} // namespace

ClassInfo& ClassRegistry::Add(std::type_index type, std::string module, std::string fullName,
                              List<Ref<Attribute>> attributes) {
    ClassInfo& info = RunState<DescribedClasses>().All.emplace_back();
    // Must come before fullName is moved from below.
    info.Name = Text::Split(fullName, '.').back();
    info.Attributes = std::move(attributes);
    info.FullName = std::move(fullName);
    info.Module = std::move(module);
    info.Type = type;
    return info;
}

List<std::string> ClassRegistry::Modules() {
    List<std::string> modules;
    for (const ClassInfo& info : RunState<DescribedClasses>().All) {
        if (!modules.Contains(info.Module)) modules.push_back(info.Module);
    }
    return modules;
}

List<const ClassInfo*> ClassRegistry::ClassesOf(std::string_view module) {
    List<const ClassInfo*> classes;
    for (const ClassInfo& info : RunState<DescribedClasses>().All) {
        if (info.Module == module) classes.push_back(&info);
    }
    return classes;
}

const ClassInfo* ClassRegistry::Find(std::string_view qualifiedName) {
    const List<std::string> parts = Text::Split(qualifiedName, ',');
    // "Game.Player, Main" looks for Game.Player in Main only; parts after a second comma are
    // ignored.
    if (parts.Count() > 1) return FindIn(Text::Trim(parts[1]), Text::Trim(parts[0]));
    // Without a module, a class found here hides one of the same name in the core library.
    const ClassInfo* own = FindIn(FrameworkModule, qualifiedName);
    return own ? own : FindIn(CoreLibraryModule, qualifiedName);
}

} // namespace Tamberlis::inline Reflection
