/*
 * Reads sources and writes results for one job, and records both on the way. Reads, existence
 * checks and listings pass through Note, which takes a fingerprint at the first use of an input.
 * The writes of a job all end in WriteFile, which records the output path.
 */
#include "Tools/Pack/Job.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <fstream>

#include "Platform/Assets/AssetBundle.h"
#include "Platform/Assets/BuiltInResources.h"
#include "Platform/Base/Text.h"
#include "Platform/Device/Files.h"
#include "Scripts/Core/FileSystem/BundleConst.h"

namespace Tamberlis::Pack {

namespace fs = std::filesystem;

uint64_t Input::Measure(const fs::path& content) const {
    // Only the names count here: a file added, removed or renamed changes the fingerprint, an
    // edited one does not.
    if (IsListing) return Checksum(AsBytes(fmt::format("{}", ListSources(content, Path, Extension))));
    // Zero stands for a missing file, so a file that a job looked for in vain shows as a change
    // once it appears.
    return fs::is_regular_file(content / Path) ? Checksum(ReadFile(content / Path)) : 0;
}

std::vector<std::string> ListSources(const fs::path& content, const std::string& folder, const std::string& extension) {
    std::vector<std::string> sources;
    std::error_code noFolder;
    // With the error code, a missing folder gives the end iterator and so an empty list, not an
    // exception.
    for (fs::recursive_directory_iterator entry(content / folder, noFolder), end; entry != end; ++entry) {
        bool wanted =
            entry->is_directory() ? extension == "/" && entry.depth() == 0 : entry->path().extension() == extension;
        if (wanted) sources.push_back(entry->path().lexically_relative(content).generic_string());
    }
    // The order of directory iteration is unspecified, and Measure hashes this list, so unsorted
    // names could change the fingerprint of an unchanged folder.
    std::ranges::sort(sources);
    return sources;
}

void WriteOutput(const fs::path& path, ByteView bytes) {
    // A bare name such as "out.wav" has an empty parent path; absolute() gives it a real one.
    fs::create_directories(fs::absolute(path).parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // Flushing pushes out the buffered bytes, so a failed open, write or flush all show up here.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

Job::Job(fs::path content, fs::path output, std::string source, std::string name)
    : content(std::move(content)), output(std::move(output)), source(std::move(source)), name(std::move(name)) {}

std::string Job::Read(const std::string& path) {
    if (!Exists(path)) Fail(1, "there is no file " + path);
    return AsText(ReadFile(Locate(path)));
}

bool Job::Exists(const std::string& path) {
    Note({path, false, ""});
    return fs::is_regular_file(Locate(path));
}

std::vector<std::string> Job::List(const std::string& folder, const std::string& extension) {
    Note({folder, true, extension});
    return ListSources(content, folder, extension);
}

void Job::Note(Input input) {
    auto same = [&](const Input& noted) { return noted.Path == input.Path && noted.Extension == input.Extension; };
    if (std::ranges::any_of(record.Inputs, same)) return;
    // Measured after the duplicate check, so that a repeated read does not hash the file again.
    input.Fingerprint = input.Measure(content);
    record.Inputs.push_back(std::move(input));
}

void Job::Fail(int line, std::string_view message) const {
    throw SourceError(Locate(source), line, message);
}

void Job::WriteBundle(std::string_view resourcePath, std::string_view kind, ByteView bytes,
                      const std::vector<std::string>& dependencies) {
    AssetData asset{BundlePathOf(resourcePath), std::string(kind), {bytes.begin(), bytes.end()}, {}};
    for (const std::string& dependency : dependencies) asset.Dependencies.push_back(BundlePathOf(dependency));
    // Both sides are bundle paths, not resource paths, because AllDependencies looks the needs up
    // among the keys.
    record.Bundles[asset.Path] = asset.Dependencies;
    WriteFile(BundleConst::PLATFORM_FOLDER + asset.Path, AssetBundle::Encode(asset));
}

void Job::WriteBuiltIn(std::string_view resourceName, std::string_view kind, ByteView bytes) {
    // Built-in resources get no entry in Bundles and so stay out of the dependency graph.
    std::string path = BuiltInResources::FileOf(resourceName);
    WriteFile(path, AssetBundle::Encode({path, std::string(kind), {bytes.begin(), bytes.end()}, {}}));
}

void Job::WriteConfig(std::string_view table, ByteView bytes) {
    // "TipsConfig" goes to "config/tipsconfig.bytes".
    WriteFile("config/" + Text::ToLower(table) + ".bytes", EncodeConfigContainer(bytes));
}

void Job::WriteFile(const std::string& path, ByteView bytes) {
    WriteOutput(output / path, bytes);
    record.Outputs.push_back(path);
}

} // namespace Tamberlis::Pack
