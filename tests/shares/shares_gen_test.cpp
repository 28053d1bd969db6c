// shares-gen: the count line, the first amount and the flat tail, each from the predicted
// random stream; its refusals; and the solutions' answers on its tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs.h"
#include "rnd_model.h"

using testing_support::runProgram;

namespace {

// The test shares-gen writes for these arguments with the given count.
std::string predicted(const std::vector<std::string>& args, int n) {
    rnd_model::Random r(args);
    long long first = r.next(1, 1000000000);
    long long tail = r.next(1, 1000000000);
    std::string text = std::to_string(n) + "\n" + std::to_string(first);
    for (int k = 2; k <= n; k++) text += " " + std::to_string(tail);
    return text + "\n";
}

TEST(SharesGen, WritesTheFirstAmountAndAFlatTail) {
    const struct {
        std::vector<std::string> args;
        int n;
    } cases[] = {
        {{"1"}, 1}, {{"2"}, 2}, {{"5"}, 5}, {{"7abc"}, 7}, {{" +7"}, 7}, {{"5", "x"}, 5},
    };
    for (const auto& c : cases) {
        auto r = runProgram("shares-gen", c.args);
        ASSERT_TRUE(r.status.ok()) << c.args[0] << ": " << r.err;
        EXPECT_EQ(r.out, predicted(c.args, c.n)) << c.args[0];
        EXPECT_EQ(r.err, "");
    }
    // The whole command line seeds the amounts.
    EXPECT_NE(runProgram("shares-gen", {"7abc"}).out, runProgram("shares-gen", {"7"}).out);
    EXPECT_NE(runProgram("shares-gen", {"5", "x"}).out, runProgram("shares-gen", {"5"}).out);
}

TEST(SharesGen, MakesBothDrawsForEveryCount) {
    // The probe draws once more after the generator: that is the stream's third value only
    // when the generator drew exactly twice, also for n = 1 where the second is not written.
    for (const char* n : {"1", "2", "4"}) {
        procrun::RunResult r = procrun::run({SHARES_GEN_PROBE, n});
        ASSERT_TRUE(r.status.ok()) << n;
        rnd_model::Random model({n});
        model.next(1, 1000000000);
        model.next(1, 1000000000);
        EXPECT_EQ(r.err, std::to_string(model.next(1, 1000000000)) + "\n") << n;
        EXPECT_EQ(r.out, predicted({n}, std::stoi(n))) << n;
    }
}

TEST(SharesGen, RefusesCountsItCannotWriteThroughTheLibrarysFail) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{}, "expected the number of positions n as the first argument"},
        {{"abc"}, "n must start with a decimal integer, got \"abc\""},
        {{""}, "n must start with a decimal integer, got \"\""},
        {{"99999999999"}, "n = \"99999999999\" is outside the signed 32-bit range"},
        {{"-2147483649"}, "n = \"-2147483649\" is outside the signed 32-bit range"},
        {{"0"}, "n must be at least 1, got 0"},
        {{"-4"}, "n must be at least 1, got -4"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing_support::describeArgs(row.args));
        testing_support::expectRefusal(runProgram("shares-gen", row.args), 3,
                                       std::string("FAIL ") + row.message + "\n");
    }
}

TEST(SharesGen, RefusesACountTooLargeForMemoryBeforeWritingAnything) {
    SKIP_MEMORY_LIMITED_RUNS_WHEN_SANITIZED();
    procrun::RunOptions options;
    options.addressSpaceLimitBytes = testing_support::kTwoGigabytes;
    for (const char* n : {"2000000000", "2147483647"}) {
        SCOPED_TRACE(n);
        testing_support::expectRefusal(
            runProgram("shares-gen", {n}, options), 3,
            "FAIL n = " + std::string(n) + " is too large: no memory for its amounts\n");
    }
    // Under the same limit a count that fits gives the usual test.
    auto fits = runProgram("shares-gen", {"100000"}, options);
    EXPECT_TRUE(fits.status.ok()) << fits.status.describe() << " " << fits.err;
    EXPECT_EQ(fits.out, predicted({"100000"}, 100000));
}

TEST(SharesGen, TestsAreSettledAndFoolTheWrongSolution) {
    for (const char* n : {"1", "2", "3", "10", "100000"}) {
        auto test = runProgram("shares-gen", {n});
        ASSERT_TRUE(test.status.ok());
        bool small = std::stoi(n) <= 2;
        EXPECT_EQ(runProgram("shares-solution-simulation", {}, test.out).out, "YES\n") << n;
        EXPECT_EQ(runProgram("shares-solution-formula", {}, test.out).out, "YES") << n;
        EXPECT_EQ(runProgram("shares-solution-wrong", {}, test.out).out, small ? "YES" : "NO") << n;
    }
}

}  // namespace
