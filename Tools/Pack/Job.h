#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Platform/Base/Bytes.h"
#include "Tools/Pack/Containers.h"
#include "Tools/Pack/SourceError.h"

namespace Tamberlis::Pack {

/// Something that a job looked at: a file, or the names of the files of one extension in a folder.
struct Input {
    std::string Path;
    bool IsListing = false;
    std::string Extension;
    uint64_t Fingerprint = 0;

    /// The fingerprint of what is there now.
    uint64_t Measure(const std::filesystem::path& content) const;
};

/// What a job read and wrote, from which a later run tells whether to do it again.
struct JobRecord {
    std::vector<Input> Inputs;
    std::vector<std::string> Outputs;
    DependencyTable Bundles;
};

/// The files below `folder` that have the extension, in alphabetical order; the extension "/" gives the folders
/// directly in it instead. `folder` and the results are relative to `content`.
std::vector<std::string> ListSources(const std::filesystem::path& content, const std::string& folder,
                                     const std::string& extension);

/// The packing of one source. A step reads and writes only through its job, which is how the packer learns what a
/// change affects. Paths of sources are relative to the content folder.
class Job {
public:
    Job(std::filesystem::path content, std::filesystem::path output, std::string source, std::string name);

    /// The source, such as "Sounds/ui/tap.score".
    const std::string& Source() const { return source; }

    /// The source without the step's folder and extension, such as "ui/tap".
    const std::string& Name() const { return name; }

    /// Where a source lies, for a SourceError.
    std::filesystem::path Locate(const std::string& path) const { return content / path; }

    std::string Text() { return Read(source); }
    std::string Read(const std::string& path);
    bool Exists(const std::string& path);
    std::vector<std::string> List(const std::string& folder, const std::string& extension);

    /// Stops the packer at a line of the source.
    [[noreturn]] void Fail(int line, std::string_view message) const;

    /// Writes a resource for ResourceMgr. `kind` picks its decoder; `dependencies` are the paths of the resources
    /// that must be loaded with it.
    void WriteBundle(std::string_view resourcePath, std::string_view kind, ByteView bytes,
                     const std::vector<std::string>& dependencies = {});

    /// Writes a resource for BuiltInResources.
    void WriteBuiltIn(std::string_view resourceName, std::string_view kind, ByteView bytes);

    /// Writes the container of a table such as "TipsConfig".
    void WriteConfig(std::string_view table, ByteView bytes);

    /// Writes an app file as it is.
    void WriteFile(const std::string& path, ByteView bytes);

    const JobRecord& Record() const { return record; }

private:
    void Note(Input input);

    std::filesystem::path content;
    std::filesystem::path output;
    std::string source;
    std::string name;
    JobRecord record;
};

/// Writes a file and the folders above it.
void WriteOutput(const std::filesystem::path& path, ByteView bytes);

} // namespace Tamberlis::Pack
