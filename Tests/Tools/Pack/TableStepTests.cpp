/*
 * Packs a ShopCats table with one faulty set of rows after another and checks the file, line and
 * words of each error.
 */
#include <gmock/gmock.h>

#include "Tests/Support/TempFolder.h"
#include "Tools/Pack/Tables/TableStep.h"

namespace Tamberlis::Pack {

namespace {

TEST(TableStep, AMistakeIsReportedWithItsFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"{ Id = 1 },\n{ Id = 1 }", ":3: duplicate id 1"},
        {"{ Id = 1, Nmae = 'a' }", ":2: unknown column Nmae"},
        {"{ Name = 'a' }", ":2: a row needs an Id"},
        {"{ Id = 1, Name = 'a|b' }", ":2: a name must not"},
        {"{ Id = 1, Likes = [7, 8] }", ":2: Likes refers to the missing row 8"},
        {"{ Id = -1 }", ":2: Id must be a whole number"},
        {"{ Id = 1, Price = 1.5 }", ":2: Price must be a whole number"},
        {"{ Id = 1, Weight = 1e39 }", ":2: Weight must be a finite number"},
        {"{ Id = 1, Weight = nan }", ":2: Weight must be a finite number"},
        {"{ Id = 1, Gender = 'Cat' }", ":2: Gender cannot be \"Cat\""},
        {"{ Id = 1, Template = 'none' }", ":2: no usable template none"},
        {"{ Id = 1,, }", ":2: "},
    };
    const TempFolder folder;
    // Gives the references a real target: in `Likes = [7, 8]` the 7 is found, so the error must
    // name 8.
    folder.Write("Tables/ShopItems.toml", "Rows = [{ Id = 7 }]");
    for (const auto& [rows, message] : cases) {
        folder.Write("Tables/ShopCats.toml", fmt::format("Rows = [\n{}\n]", rows));
        Job job(folder.Path(), folder.Path(), "Tables/ShopCats.toml", "ShopCats");
        EXPECT_THAT([&] { PackTable(job); },
                    testing::ThrowsMessage<SourceError>(testing::HasSubstr(std::string("ShopCats.toml") + message)));
    }
}

} // namespace

} // namespace Tamberlis::Pack
