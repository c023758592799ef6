#pragma once

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <memory>
#include <vector>

#include "Platform/Base/Failure.h"

namespace Tamberlis {

/// Tells an operation whether it has been asked to stop. A default token never is.
class CancellationToken {
public:
    bool IsCancellationRequested() const {
        return state &&
               (state->Canceled || std::ranges::any_of(state->Links, &CancellationToken::IsCancellationRequested));
    }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }

private:
    friend class CancellationSource;
    struct State {
        std::vector<CancellationToken> Links;
        std::atomic<bool> Canceled = false;
    };

    std::shared_ptr<State> state;
};

/// The right to cancel; copies share it. A wait notices the cancellation in the next frame.
class CancellationSource {
public:
    CancellationSource() { token.state = std::make_shared<CancellationToken::State>(); }

    /// A source that also counts as cancelled once any of the tokens is.
    static CancellationSource LinkedTo(std::initializer_list<CancellationToken> tokens) {
        CancellationSource source;
        source.token.state->Links = tokens;
        return source;
    }

    void Cancel() const;
    bool IsCancellationRequested() const { return token.IsCancellationRequested(); }
    CancellationToken Token() const { return token; }

private:
    CancellationToken token;
};

} // namespace Tamberlis
