/*
 * Keeps the component kinds of a run by name, and for implied kinds also by each attribute their
 * component describes, so that an element or a lone attribute leads to the function that makes the
 * component. Both lookups give null on a miss.
 */
#include "Platform/Scene/ComponentKinds.h"

#include <map>

#include "Platform/Base/RunState.h"
#include "Platform/Scene/Fields.h"

namespace Tamberlis {
namespace {

struct Kinds {
    std::map<std::string, ComponentKind, std::less<>> ByName;
    std::map<std::string, const ComponentKind*, std::less<>> ByAttribute;
};

} // namespace

void ComponentKinds::Add(ComponentKind kind) {
    Kinds& kinds = RunState<Kinds>();
    // A repeated name yields the entry already there. ByAttribute points at these entries, which
    // stay put as the map grows.
    const ComponentKind& added = kinds.ByName.emplace(kind.Name, kind).first->second;
    if (added.Role != ElementRole::Implied) return;
    // Makes a component just to ask its field names; the first kind to claim a name keeps it.
    for (const std::string_view name : Fields::Of(*added.Make()).Names()) kinds.ByAttribute.emplace(name, &added);
}

const ComponentKind* ComponentKinds::Find(std::string_view name) {
    const auto& kinds = RunState<Kinds>().ByName;
    const auto found = kinds.find(name);
    return found == kinds.end() ? nullptr : &found->second;
}

const ComponentKind* ComponentKinds::ImpliedBy(std::string_view attribute) {
    const auto& kinds = RunState<Kinds>().ByAttribute;
    const auto found = kinds.find(attribute);
    return found == kinds.end() ? nullptr : found->second;
}

} // namespace Tamberlis
