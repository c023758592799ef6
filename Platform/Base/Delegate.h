#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Base/Failure.h"
#include "Platform/Base/Handle.h"

namespace Tamberlis {

template <class Signature>
class Delegate;

/// A callable that can be compared, so that a listener can be removed by naming it again.
///
/// Two delegates are equal when they are the same method of the same object, the same function, or copies of one
/// delegate. A method without a result is not called once its Tracked object is gone.
template <class Result, class... Args>
class Delegate<Result(Args...)> {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Callable>
        requires(!std::is_same_v<Callable, Delegate> && std::is_invocable_r_v<Result, Callable&, Args...>)
    Delegate(Callable callable) : function(std::make_shared<Function>(callable)) {
        if constexpr (std::is_pointer_v<Callable>)
            Identify(nullptr, callable);
        else
            target = function.get();
    }

    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(Target* object, Method member) : function(std::make_shared<Function>(Bind(object, member))) {
        Identify(object, member);
    }

    Result operator()(Args... args) const {
        // The call may remove the listener that is this very delegate.
        const auto running = function;
        if (!running) throw NullReference();
        return (*running)(std::forward<Args>(args)...);
    }

    explicit operator bool() const { return function != nullptr; }
    friend bool operator==(const Delegate& a, const Delegate& b) {
        return a.target == b.target && a.method == b.method;
    }

private:
    using Function = std::function<Result(Args...)>;

    template <class Target, class Method>
    static Function Bind(Target* object, Method member) {
        if constexpr (std::is_base_of_v<Tracked, Target>) {
            return [handle = Handle<Target>(object), member](Args... args) -> Result {
                if constexpr (std::is_void_v<Result>) {
                    if (!handle) return;
                }
                return static_cast<Result>(std::invoke(member, *handle, std::forward<Args>(args)...));
            };
        } else {
            return [object, member](Args... args) {
                return static_cast<Result>(std::invoke(member, object, std::forward<Args>(args)...));
            };
        }
    }

    template <class Pointer>
    void Identify(const void* object, Pointer pointer) {
        static_assert(sizeof pointer <= sizeof method);
        target = object;
        std::memcpy(method.data(), &pointer, sizeof pointer);
    }

    std::shared_ptr<Function> function;
    const void* target = nullptr;
    std::array<char, 2 * sizeof(void*)> method{};
};

} // namespace Tamberlis
