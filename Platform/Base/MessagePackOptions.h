#pragma once

#include <vector>

#include "Platform/Base/RunState.h"

namespace Tamberlis {

/// The run's defaults for data in the MessagePack form.
struct MessagePackOptions {
    enum class Resolver { BuiltIn, EngineBlittable, Engine, Standard };
    enum class CompressionKind { None, Lz4Block };

    /// Asked in this order for a type's form.
    std::vector<Resolver> Resolvers{Resolver::Standard};
    CompressionKind Compression = CompressionKind::None;
    bool TrustsData = false;
    bool ResistsHashCollisions = true;

    static MessagePackOptions& Default() { return RunState<MessagePackOptions>(); }
};

} // namespace Tamberlis
