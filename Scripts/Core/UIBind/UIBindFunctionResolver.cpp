/*
 * Resolves bind function names through a chain of resolvers and caches what they find. The mutex
 * covers Resolvers alone; Resolve uses Cache without it, so it must not run on two threads at
 * once.
 */
#include "Scripts/Core/UIBind/UIBindFunctionResolver.h"

#include <algorithm>
#include <mutex>

#include "Platform/Base/OrderedMap.h"
#include "Platform/Base/RunState.h"

namespace Tamberlis::inline UIBind {
namespace {

using Methods = OrderedMap<std::string, Ref<BindMethod>>;

struct Chain {
    std::mutex Mutex;
    List<UIBindFunctionResolver::Resolver> Resolvers;
    Methods Cache;

    // The copy lets Resolve call resolvers with the mutex free, so a resolver may itself add or
    // remove one without deadlock.
    auto Snapshot() {
        const std::lock_guard lock(Mutex);
        return Resolvers;
    }
};

} // namespace

void UIBindFunctionResolver::AddResolver(Resolver resolver) {
    const std::lock_guard lock(RunState<Chain>().Mutex);
    RunState<Chain>().Resolvers.push_back(std::move(resolver));
}

void UIBindFunctionResolver::RemoveResolver(const Resolver& resolver) {
    const std::lock_guard lock(RunState<Chain>().Mutex);
    auto& resolvers = RunState<Chain>().Resolvers;
    // Searching from the back takes the last of equal resolvers; base() points one past the match,
    // hence the prev.
    const auto last = std::find(resolvers.rbegin(), resolvers.rend(), resolver);
    if (last != resolvers.rend()) resolvers.erase(std::prev(last.base()));
}

Ref<BindMethod> UIBindFunctionResolver::Resolve(const std::string& name) {
    Chain& chain = RunState<Chain>();
    for (const Resolver& resolver : chain.Snapshot()) {
        // A cached answer outlives its resolver while others remain. A miss is not cached, so the
        // name is asked for again next time.
        if (const auto* known = chain.Cache.Find(name)) return *known;
        if (const auto method = resolver(name)) return chain.Cache.Add(name, method);
    }
    return nullptr;
}

bool UIBindUtils::InvokeBindMethod(const std::string& name, IDataCell<>& cell) {
    static const Methods methods;
    const auto method = methods.ValueOr(name);
    if (method) method->Invoke(cell);
    return method != nullptr;
}

} // namespace Tamberlis::inline UIBind
