/*
 * Brings an output folder in line with a content folder while redoing as little work as it can.
 * Run compares each source that the steps list with the ledger of the previous run, keeps the
 * record if inputs and outputs still match, and otherwise runs the step as a job that yields a new
 * record. The new ledger then decides which files may stay, and the manifest and the ledger itself
 * are written last.
 */
#include "Tools/Pack/Packer.h"

#include <algorithm>

#include "Scripts/Core/FileSystem/BundleConst.h"
#include "Tools/Pack/Dependencies.h"

namespace Tamberlis::Pack {

namespace fs = std::filesystem;

// A path such as "out/" has no file name, so its parent "out" is taken; otherwise LedgerFile would
// give "out/.ledger", inside the folder that gets cleaned.
Packer::Packer(fs::path content, fs::path output, uint64_t edition)
    : content(std::move(content)), output(output.has_filename() ? output : output.parent_path()), edition(edition) {}

int Packer::Run(const std::vector<Step>& steps) {
    // Without a ledger nothing shows that the files came from a packer, and RemoveStaleFiles would
    // delete them.
    if (!fs::exists(LedgerFile()) && fs::exists(output) && !fs::is_empty(output)) {
        throw std::runtime_error(output.string() + " holds files that were not packed; choose an empty folder");
    }
    const Ledger before = ReadLedger(LedgerFile(), edition);
    // Should this run stop halfway, the next must not trust the files it left.
    WriteLedger(LedgerFile(), edition, {});

    Ledger ledger;
    int packed = 0;
    for (const Step& step : steps) {
        for (const std::string& source : ListSources(content, step.Folder, step.Extension)) {
            auto known = before.find(source);
            bool kept = known != before.end() && IsUpToDate(known->second);
            ledger[source] = kept ? known->second : RunJob(step, source);
            packed += kept ? 0 : 1;
        }
    }
    // Comes before the manifest is written, because Run adds that file itself and no job record
    // protects it from removal.
    RemoveStaleFiles(ledger);
    WriteOutput(output / BundleConst::ManifestFile(), EncodeManifest(AllDependencies(ledger, content)));
    WriteLedger(LedgerFile(), edition, ledger);
    return packed;
}

bool Packer::IsUpToDate(const JobRecord& record) const {
    return std::ranges::all_of(record.Inputs,
                               [&](const Input& input) { return input.Measure(content) == input.Fingerprint; }) &&
           std::ranges::all_of(record.Outputs, [&](const std::string& path) { return fs::exists(output / path); });
}

JobRecord Packer::RunJob(const Step& step, const std::string& source) const {
    // The job's name is the path below the step's folder without its extension:
    // "Sounds/ui/tap.score" in "Sounds" becomes "ui/tap".
    Job job(content, output, source,
            fs::path(source).lexically_relative(step.Folder).replace_extension().generic_string());
    try {
        step.Run(job);
    } catch (const SourceError&) {
        throw;
    } catch (const std::exception& failure) {
        job.Fail(1, failure.what());
    }
    return job.Record();
}

void Packer::RemoveStaleFiles(const Ledger& ledger) const {
    std::map<fs::path, std::string> sourceOf;
    for (const auto& [source, record] : ledger) {
        for (const std::string& path : record.Outputs) {
            // Two sources may not give the same output, as the later would silently overwrite the
            // earlier.
            auto [first, isNew] = sourceOf.emplace(output / path, source);
            if (!isNew) throw SourceError(content / source, 1, first->second + " gives " + path + " too");
        }
    }
    std::error_code noFolder;
    // The listing is complete before the first removal, so the iterator never walks a folder that
    // is changing. With the error code, a folder that does not exist yet gives an empty list
    // instead of an exception.
    std::vector<fs::path> present(fs::recursive_directory_iterator(output, noFolder), {});
    for (const fs::path& file : present) {
        if (fs::is_regular_file(file) && !sourceOf.contains(file)) fs::remove(file);
    }
}

} // namespace Tamberlis::Pack
