// twowalks-solution-slow on small walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs.h"
#include "run_each.h"

using test_common::runEach;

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
    std::vector<std::string> inputs;
    for (const auto& c : cases) inputs.push_back(c.input);
    auto results = runEach("twowalks-solution-slow", inputs);
    for (size_t i = 0; i < inputs.size(); i++) {
        EXPECT_TRUE(results[i].status.ok()) << inputs[i];
        EXPECT_EQ(results[i].out, cases[i].output) << inputs[i];
        EXPECT_EQ(results[i].err, "") << inputs[i];
    }
}

}  // namespace
