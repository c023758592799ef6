#pragma once

#include <string>

#include "Platform/Base/Ref.h"
#include "Platform/Tasks/Task.h"
#include "Scripts/Core/FileSystem/ConfigBinary.h"

namespace Tamberlis::inline FileSystem {

/// Opens config containers: a magic, the table's length, then the table compressed and scrambled.
class ConfigLoader {
public:
    static constexpr int32_t MAGIC = FileMagic("TMBC");

    /// Reads and decodes an app file such as "config/tipsconfig.bytes" on a worker thread.
    static Task<Ref<ConfigBinary>> LoadConfigBytesAsync(std::string path);

    /// Decodes a container on the calling thread.
    static Ref<ConfigBinary> Decode(Bytes container);

    /// Scrambles or descrambles what follows the header of a container.
    static void Scramble(std::span<uint8_t> payload, int32_t decodedLength);
};

} // namespace Tamberlis::inline FileSystem
