/*
 * Flattens a skeleton file, the files it includes and its drawings into a single text. ReadFile
 * and ReadLine follow the includes recursively, and ReadArt turns each group of a drawing into a
 * "picture" line. Whatever remains passes through Add, which feeds the reader and the packed text
 * alike, so both see the same lines in the same order.
 */
#include "Tools/Pack/Skeletons/SkeletonSource.h"

#include <fmt/format.h>

#include "Platform/Base/Text.h"
#include "Platform/Desktop/SvgBounds.h"
#include "Tools/Pack/Skeletons/Drawing.h"

namespace Tamberlis::Pack {
namespace {

/// Measures with every variable colour as black, since one that is "none" here may not be in another palette.
Rect BoundsOf(std::string markup) {
    // Replaces from the dollar sign up to the closing quote, so fill="$skin" becomes fill="#000".
    for (std::size_t at = markup.find('$'); at != markup.npos; at = markup.find('$', at))
        markup.replace(at, markup.find('"', at) - at, "#000");
    return Desktop::SvgBounds(markup);
}

} // namespace

SkeletonSource::SkeletonSource(Job& job, const std::string& name) : job(job) {
    const std::string file = "Skeletons/" + name + ".skeleton";
    ReadFile(file);
    // Checked only after everything is read, since an included file may be the one that sets the
    // size.
    if (GetRig()->Size.x <= 0 || GetRig()->Size.y <= 0) throw SourceError(job.Locate(file), 1, "it needs a size");
}

void SkeletonSource::ReadFile(const std::string& file) {
    // Noted before its lines are read, so that a file that includes itself is caught by Named.
    opened.push_back(file);
    int number = 0;
    for (const std::string& line : Text::Split(job.Read(file), '\n')) {
        ++number;
        try {
            ReadLine(line);
        } catch (const Failure& failure) {
            throw SourceError(job.Locate(file), number, failure.what());
        }
    }
}

void SkeletonSource::ReadLine(const std::string& line) {
    Words words(line);
    // An include is read on the spot, so its lines land in the packed text where the include
    // stood. Blank lines are dropped.
    if (words.Take("include"))
        ReadFile(Named(words));
    else if (words.Take("art"))
        ReadArt(Named(words));
    else if (!words.AtEnd())
        Add(line);
}

std::string SkeletonSource::Named(Words& words) {
    const std::string file = "Skeletons/" + words.Next();
    if (!job.Exists(file)) throw FormatError("there is no file " + file);
    // Files stay in the list once read, so a second include is refused even where it would form no
    // circle.
    if (opened.Contains(file)) throw FormatError(file + " is already included");
    return file;
}

void SkeletonSource::ReadArt(const std::string& file) {
    for (const auto& [id, markup, line] : GroupsOfDrawing(job.Read(file), job.Locate(file))) {
        try {
            const Rect bounds = BoundsOf(markup);
            if (bounds.IsEmpty()) throw FormatError("the group draws nothing");
            // The markup comes last because it contains spaces, and it has to be on one line as
            // the format is read line by line.
            Add(fmt::format("picture {} {} {} {} {} {}", id, bounds.x, bounds.y, bounds.width, bounds.height, markup));
        } catch (const Failure& failure) {
            throw SourceError(job.Locate(file), line, failure.what());
        }
    }
}

void SkeletonSource::Add(const std::string& line) {
    // Reading comes first, so a line at which the reader throws does not get into the packed text.
    reader.Read(line);
    packed += line + '\n';
}

void PackSkeleton(Job& job) {
    job.WriteBundle(Rig::PathOf(job.Name()), Rig::Kind, AsBytes(SkeletonSource(job, job.Name()).Packed()));
}

} // namespace Tamberlis::Pack
