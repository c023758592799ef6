/*
 * Keeps an index from the exact class of a mark to the classes that carry it. The index scans the
 * game's modules as it is constructed, so a first call to either method does that scan before its
 * own work.
 */
#include "Scripts/Core/Reflection/ReflectionManager.h"

#include "Platform/Base/RunState.h"
#include "Scripts/Core/Collections/MultiDictionary.h"

namespace Tamberlis::inline Reflection {
namespace {

struct MarkedClasses {
    MarkedClasses() { Scan({ClassRegistry::ScriptsModule, "Tamberlis.Panels", "Tamberlis.Configs"}); }

    void Scan(const List<std::string>& moduleNames) {
        // Walks the registry, not the names given, so their order has no effect and an
        // unregistered name is passed over.
        for (const std::string& module : ClassRegistry::Modules()) {
            if (!moduleNames.Contains(module)) continue;
            for (const ClassInfo* info : ClassRegistry::ClassesOf(module)) Enter(*info);
        }
    }

    void Enter(const ClassInfo& info) {
        const auto marks = info.OwnAttributes<BaseAttribute>();
        if (marks.Count() > 1) throw InvalidOperation("Ambiguous match: " + info.FullName + " is marked twice.");
        if (marks.empty()) return;
        const BaseAttribute& mark = *marks.front();
        // Through a reference, typeid gives the mark's dynamic class, so a derived mark is not
        // entered under its base.
        Types.Add(typeid(mark), &info);
    }

    MultiDictionary<std::type_index, const ClassInfo*> Types;
};

} // namespace

void ReflectionManager::Load(const List<std::string>& moduleNames) {
    RunState<MarkedClasses>().Scan(moduleNames);
}

ReflectionManager::Classes ReflectionManager::GetTypes(std::type_index attribute) {
    return RunState<MarkedClasses>().Types[attribute];
}

} // namespace Tamberlis::inline Reflection
