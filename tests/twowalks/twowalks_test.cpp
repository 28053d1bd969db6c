// twowalks-solution-slow on small walks, and on walks whose positions outgrow memory.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs.h"
#include "run_each.h"

using testing_support::runEach;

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

TEST(TwoWalks, CountsTooLargeForMemoryAreRefused) {
    SKIP_MEMORY_LIMITED_RUNS_WHEN_SANITIZED();
    // Under a 64 MB limit the set holds about a million positions: walks of some 10^8 and
    // 10^9 distinct points outgrow it within a second.
    procrun::RunOptions options;
    options.addressSpaceLimitBytes = 64ULL << 20;
    const struct {
        const char* input;  // stepA stepB timesA timesB
        const char* counts;
    } rows[] = {
        {"1 1 100000000 100000000", "timesA = 100000000 and timesB = 100000000"},
        {"3 -1 2147483647 1000000000", "timesA = 2147483647 and timesB = 1000000000"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.input);
        options.input = row.input;
        testing_support::expectRefusal(
            testing_support::runProgram("twowalks-solution-slow", {}, options), 1,
            std::string("twowalks-solution-slow: no memory for the positions of walks with ") +
                row.counts + "\n");
    }
    // Under the same limit walks that fit are counted as always.
    options.input = "3 5 2 2";
    auto fits = testing_support::runProgram("twowalks-solution-slow", {}, options);
    EXPECT_TRUE(fits.status.ok()) << fits.status.describe() << " " << fits.err;
    EXPECT_EQ(fits.out, "6");
}

}  // namespace
