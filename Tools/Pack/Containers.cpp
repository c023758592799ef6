/*
 * Encodes two binary formats in memory: a table, compressed and scrambled behind a short plain
 * header, and a dependency graph, stored as sorted names and indexes into them.
 */
#include "Tools/Pack/Containers.h"

#include <set>

#include "Scripts/Core/FileSystem/ConfigLoader.h"
#include "Scripts/Core/FileSystem/Zstd.h"
#include "Tools/Pack/AlignedWriter.h"

namespace Tamberlis::Pack {

Bytes EncodeConfigContainer(ByteView table) {
    // The size before compression. Scramble and the header must get the same value.
    auto length = static_cast<int32_t>(table.size());
    Bytes payload = Zstd::Compress(table);
    ConfigLoader::Scramble(payload, length);
    AlignedWriter header;
    header.WriteInt(ConfigLoader::MAGIC);
    header.WriteInt(length);
    Bytes container = header.Content();
    Append(container, payload);
    return container;
}

Bytes EncodeManifest(const DependencyTable& dependencies) {
    // For {a: [c], b: [a]} the names are a, b, c, and after them come the count 2, then 0 1 2 for
    // a, then 1 1 0 for b.
    std::set<std::string> names;
    for (const auto& [path, needed] : dependencies) {
        names.insert(path);
        names.insert(needed.begin(), needed.end());
    }
    AlignedWriter writer;
    auto writeIndex = [&](const std::string& name) {
        writer.WriteCount(std::distance(names.begin(), names.find(name)));
    };
    writer.WriteCount(names.size());
    for (const std::string& name : names) writer.WriteString(name);
    writer.WriteCount(dependencies.size());
    for (const auto& [path, needed] : dependencies) {
        writeIndex(path);
        writer.WriteCount(needed.size());
        for (const std::string& dependency : needed) writeIndex(dependency);
    }
    return writer.Content();
}

} // namespace Tamberlis::Pack
