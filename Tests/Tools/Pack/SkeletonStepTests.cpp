/*
 * Packs a toy skeleton once for each mistake and checks the file, line and words of the error. A
 * case puts its text into either the drawing or the moves and leaves the other valid, so only one
 * thing is wrong. The skeleton file that names both stays the same throughout.
 */
#include <gmock/gmock.h>

#include <string>

#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/Skeletons/SkeletonSource.h"

namespace Tamberlis::Pack {
namespace {

TEST(SkeletonStep, AMistakeIsReportedWithItsFileAndLine) {
    const struct {
        const char* Group;
        const char* Move;
        const char* Message;
    } cases[] = {
        {"", "leg turn 3", "Toy.moves:2: there is no bone named leg"},
        {"", "arm spin 3", "Toy.moves:2: there is no channel named spin"},
        {"", "arm x 0.5:1 0.2:2", "Toy.moves:2: the time 0.2 is out of order"},
        {"", "event meow 2", "Toy.moves:2: the time 2 is"},
        {"", "arm x 0.5:", "Toy.moves:2: Not a number"},
        {"", "arm show fist", "Toy.moves:2: the slot has no picture fist"},
        {"", "with wave", "Toy.moves:2: an animation cannot lie under itself"},
        {"", "\ninclude Toy.moves", "Toy.moves:3: Skeletons/Toy.moves is already included"},
        {"", "\nbnoe leg 0 0", "Toy.moves:3: unexpected bnoe"},
        {"<rect id='leg' width='1' height='1'/>", "", "Toy.svg:2: there is no slot named leg"},
        {"<rect id='arm.up' width='1' height='1' fill='$fur'/>", "", "Toy.svg:2: not every palette has the colour fur"},
        {"<use id='arm.up' href='#leg'/>", "", "Toy.svg:2: #leg is not in the drawing"},
        {"<use id='arm.up' href='#arm.up'/>", "", "Toy.svg:2: #arm.up uses itself"},
        {"<g id='arm.up'/>", "", "Toy.svg:2: the group draws nothing"},
    };
    const TempFolder folder;
    // Already includes Toy.moves, which is why the case that includes it again fails. The only
    // bone and slot are called arm, so leg matches nothing.
    folder.Write("Skeletons/Toy.skeleton", "size 9 9\nbone arm 0 0\nslot arm\nart Toy.svg\ninclude Toy.moves");
    for (const auto& [group, move, message] : cases) {
        folder.Write("Skeletons/Toy.svg", fmt::format("<svg><rect id='arm' width='1' height='1'/>\n{}</svg>", group));
        // What follows this heading belongs to wave, so `with wave` makes the animation refer to
        // itself.
        folder.Write("Skeletons/Toy.moves", fmt::format("animation wave 1\n  {}", move));
        Job job(folder.Path(), folder.Path(), "Skeletons/Toy.skeleton", "Toy");
        EXPECT_THAT([&] { PackSkeleton(job); }, testing::ThrowsMessage<SourceError>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Tamberlis::Pack
