/*
 * Types key sequences into a calculator and compares the running process, the shown number and the
 * result in cents.
 */
#include <gtest/gtest.h>

#include "Scripts/Panels/Shared/Calculator.h"

namespace Tamberlis::Panels {
namespace {

TEST(Calculator, FollowsItsKeys) {
    struct Case {
        std::string Start;
        /// '<' is the delete key.
        std::string Keys;
        std::string Process;
        std::string Shown;
        std::optional<Cents> Result;
    };
    // Typing "1-2.05+" gives 1 - 2.05 = -1.05, hence -105 cents. Of thirteen nines twelve are
    // kept, so adding 1 gives 10^12 yuan, or 10^14 cents. In "5+3<<" the first delete leaves 0 and
    // the second takes back the plus.
    const Case cases[] = {
        {"0", "00", "", "0", {}},
        {"0", "..299", "", "0.29", 29},
        {"0", "1+2.5", "1+", "2.5", 350},
        {"0", "5.+--", "5.-", "5", 500},
        {"0", "1-2.05+", "1-2.05+", "-1.05", -105},
        {"0", "12+.5", "12+", "0.5", 1250},
        {"0", "5+3<", "5+", "0", 500},
        {"0", "5+3<<", "", "5", 500},
        {"0", "5+3.50-<", "5+", "3.5", 850},
        {"0", "9999999999999+1", "999999999999+", "1", 100'000'000'000'000},
        {"200", "5", "", "2005", 200500},
        {"", "", "", "", {}},
        {"", "<", "", "0", {}},
        {"", ".5", "", ".5", 50},
        {"-5", "+<", "", "-5", -500},
        {"-5", "<", "", "0", {}},
    };
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.Start + " " + expected.Keys);
        Calculator calculator(expected.Start);
        for (const char key : expected.Keys) key == '<' ? calculator.Delete() : calculator.Press(key);
        EXPECT_EQ(calculator.Process(), expected.Process);
        EXPECT_EQ(calculator.Shown(), expected.Shown);
        EXPECT_EQ(calculator.Result(), expected.Result);
    }
}

} // namespace
} // namespace Tamberlis::Panels
