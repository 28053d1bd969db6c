// The seven spiral solutions: exact answer bytes on a table of walks, and what each does
// with input outside the problem's domain. The table runs in-process (in_process.h); the
// built programs are checked on the bytes they write, for both answers each.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs.h"
#include "solutions.h"
#include "walks.h"

namespace {

using spiral_solutions::kAll;
using testing_support::runProgram;

constexpr long long kBig = 1073741823;  // the largest length for which all exact solutions hold

struct Row {
    std::vector<long long> len;
    // One letter per program, in the order of kAll: Y, N, or '-' where the program's
    // answer is not fixed (a length past what that program is exact for).
    const char* expect;
    const char* why;
};

// Order: reference, slow, segments, d, c, b, wrong.
const Row kRows[] = {
    {{}, "YYYYYYY", "no step"},
    {{5}, "YYYYYYY", "one step"},
    {{1, 2}, "YYYYYYY", "two steps"},
    {{1, 2, 1}, "YYYYYYN", "step 2 cannot touch step 0; the lengths are not monotone"},
    {{3, 2, 1}, "YYYYYYY", "shrinking from the start"},
    {{1, 1, 1, 1}, "NNNNNNY", "step 3 ends at the origin"},
    {{2, 1, 1, 1}, "NNNNYNY", "step 3 ends on step 0"},
    {{1, 1, 2, 1}, "YYYYNYN", "the turn step is the last step"},
    {{1, 2, 1, 1, 1}, "NNNNNNN", "step 4 as long as step 2 ends on step 1"},
    {{1, 1, 2, 2, 1, 5}, "NNNNNNN", "step 5 grows after the turn and crosses step 2"},
    {{1, 1, 2, 1, 1}, "NNNNNNN", "steps 0 and 4 meet end to end"},
    {{1, 1, 2, 2, 1, 1}, "NNNNNNN", "steps 0 and 5 meet"},
    {{1, 1, 3, 1, 1}, "YYYYYNN", "a peak: step 2 is longer than steps 0 and 4 together"},
    {{1, 2, 3, 4, 2, 1}, "YYYYYNN", "growth, then a peak at step 3"},
    {{5, 1, kBig, 1, kBig - 6}, "YYYYYNN", "a peak with lengths at the top of the range"},
    {{5, 1, kBig, 1, kBig - 5}, "NNNNNNN", "no peak: step 4 ends at the origin"},
    {{kBig, kBig, 1, 1, kBig}, "NNNNYNN", "step 4 crosses step 1 at the top of the range"},
    // Step 4 ends 2147483648 from the origin: the reference sees the contact, the slow
    // solution's 32-bit view of that coordinate wraps to -2147483648 and misses it.
    {{2, 2, 1, 1, 2147483647}, "NY---NN", "the slow solution's blind spot"},
    // The peak sum 1073741824 + 1073741824 wraps to -2147483648 in 32 bits, so the two
    // rule-based solutions take step 2 for a peak; step 4 lies on step 0.
    {{1073741824, 1, 2, 1, 1073741824}, "NN-YYNN", "the 32-bit peak sum wraps"},
    // Step 5 crosses step 2 at y = 2147483647 and ends at y = 2^32 - 3, which wraps to -3 in
    // 32 bits: the segments solution misses the contact (the rule-based ones through a
    // wrapped peak sum at step 3).
    {{1, 2147483647, 5, 1, 1, 2147483647}, "NYYYYNN", "the segments solution's blind spot"},
};

std::string show(const std::vector<long long>& len) {
    std::string s = "[";
    for (size_t i = 0; i < len.size(); i++) s += (i ? ", " : "") + std::to_string(len[i]);
    return s + "]";
}

TEST(SpiralSolutions, AnswerEveryWalkOfTheTableWithTheirOwnLayout) {
    for (const Row& row : kRows) {
        const std::string input = testing_support::countedValues(row.len);
        for (size_t p = 0; p < std::size(kAll); p++) {
            if (row.expect[p] == '-') continue;
            auto r = spiral_in_process::run(kAll[p].entry, input);
            SCOPED_TRACE(std::string(kAll[p].name) + " on " + show(row.len) + " (" + row.why + ")");
            EXPECT_EQ(r.exitCode, 0);
            EXPECT_EQ(r.out, spiral_solutions::answer(kAll[p], row.expect[p] == 'Y'));
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST(SpiralSolutions, BuiltProgramsWriteTheSameBytes) {
    // [1, 1, 2, 1] and [1, 1, 1, 1] draw both answers from every program.
    struct Case {
        const char* input;
        const char* expect;
    };
    for (const Case& c : {Case{"4\n1 1 2 1\n", "YYYYNYN"}, Case{"4\n1 1 1 1\n", "NNNNNNY"}}) {
        for (size_t p = 0; p < std::size(kAll); p++) {
            auto r = runProgram(kAll[p].name, {}, c.input);
            SCOPED_TRACE(std::string(kAll[p].name) + " on " + c.input);
            EXPECT_TRUE(r.status.ok()) << r.status.describe();
            EXPECT_EQ(r.out, spiral_solutions::answer(kAll[p], c.expect[p] == 'Y'));
            EXPECT_EQ(r.err, "");
        }
    }
}

TEST(SpiralSolutions, AnyWhiteSpaceSeparatesTheFields) {
    for (const auto& s : kAll) {
        auto r = spiral_in_process::run(s.entry, "  4\n1\n1\t1 \r\n 1");  // [1, 1, 1, 1]: touches
        bool yes = std::string(s.name) == "spiral-solution-wrong";
        EXPECT_EQ(r.out, spiral_solutions::answer(s, yes)) << s.name;
    }
}

TEST(SpiralSolutions, NegativeCountIsRefusedOnStandardError) {
    for (const auto& s : kAll) {
        SCOPED_TRACE(s.name);
        testing_support::expectRefusal(runProgram(s.name, {}, "-2\n3 4\n"), 1,
                                       std::string(s.name) + ": the number of steps is negative (-2)\n");
        // The most negative count as well, without the process (no sizing, no crash).
        auto low = spiral_in_process::run(s.entry, "-2147483648\n");
        EXPECT_EQ(low.exitCode, 1);
        EXPECT_EQ(low.out, "");
        EXPECT_EQ(low.err, std::string(s.name) + ": the number of steps is negative (-2147483648)\n");
    }
}

TEST(SpiralSolutions, CountTooLargeForMemoryIsRefusedOnStandardError) {
    SKIP_MEMORY_LIMITED_RUNS_WHEN_SANITIZED();
    procrun::RunOptions options;
    options.addressSpaceLimitBytes = testing_support::kTwoGigabytes;
    const struct {
        const char* input;
        const char* count;
    } rows[] = {
        {"2147483647 5 5", "2147483647"},  // 8 GB of lengths alone
        {"1000000000\n1 2 3\n", "1000000000"},
    };
    for (size_t p = 0; p < std::size(kAll); p++) {
        const auto& s = kAll[p];
        for (const auto& row : rows) {
            options.input = row.input;
            SCOPED_TRACE(std::string(s.name) + " on " + row.input);
            testing_support::expectRefusal(runProgram(s.name, {}, options), 1,
                                           std::string(s.name) + ": no memory for " + row.count +
                                               " steps\n");
        }
        // Under the same limit a test that fits is answered as always.
        options.input = "4\n1 1 2 1\n";
        auto fits = runProgram(s.name, {}, options);
        EXPECT_TRUE(fits.status.ok()) << s.name << ": " << fits.status.describe() << " " << fits.err;
        EXPECT_EQ(fits.out, spiral_solutions::answer(s, "YYYYNYN"[p] == 'Y')) << s.name;
    }
}

TEST(SpiralSolutions, MissingInputIsNotDiagnosedButHarmless) {
    // An absent count reads as 0 steps; lengths that are absent read as 0.
    for (const auto& s : kAll) {
        auto empty = spiral_in_process::run(s.entry, "");
        EXPECT_EQ(empty.exitCode, 0) << s.name;
        EXPECT_EQ(empty.out, spiral_solutions::answer(s, true)) << s.name;

        for (const char* input : {"6\n3 1 2\n", "5\n2 x 1 1 1\n"}) {
            auto r = spiral_in_process::run(s.entry, input);
            EXPECT_EQ(r.exitCode, 0) << s.name;
            EXPECT_TRUE(r.out == spiral_solutions::answer(s, true) ||
                        r.out == spiral_solutions::answer(s, false))
                << s.name << ": " << r.out;
        }
    }
}

}  // namespace
