// twowalks-solution-slow on small walks.
#include <gtest/gtest.h>

#include <string>

#include "programs.h"

using testing_support::runProgram;

namespace {

TEST(TwoWalks, CountsDistinctPositions) {
    const struct {
        const char* input;  // stepA stepB timesA timesB
        const char* output;
    } cases[] = {
        {"1 1 1 1", "2"},
        {"2 3 0 5", "1"},
        {"1 -1 3 3", "3"},  // the start counts once a walk returns to it
        {"5 7 -1 4", "0"},
        {"5 7 4 -1", "0"},
        {"3 5 2 2", "6"},
        {"0 0 5 5", "1"},
        {"1073741824 1073741824 4 4", "4"},  // positions wrap modulo 2^32
        {"2147483647 2147483647 3 3", "6"},
        {"-2147483648 -2147483648 2 2", "2"},
        {"0 0 0 0", "0"},
        {"1 100 3 1", "4"},  // 1, 101, 102 and 100, 101: the walks end when a kind runs out
        {"1 100\n\t5 0", "1"},
    };
    for (const auto& c : cases) {
        auto r = runProgram("twowalks-solution-slow", {}, c.input);
        EXPECT_TRUE(r.status.ok()) << c.input;
        EXPECT_EQ(r.out, c.output) << c.input;
        EXPECT_EQ(r.err, "") << c.input;
    }
}

}  // namespace
