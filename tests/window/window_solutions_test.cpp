// The four window solutions on hand-worked small tests, at the edges of their storage, and
// on input outside the problem's limits.
#include <gtest/gtest.h>

#include <array>

#include "window_support.h"

namespace {

using testing_support::runProgram;
using namespace window_test;

constexpr const char* kRefused = nullptr;

struct Row {
    const char* name;
    WindowCase test;
    // Answers of window-solution, -wrong-bound, -wrong-equal, -wrong-overflow.
    std::array<const char*, 4> want;
};

const long long G = 1000000000;  // 10^9

const std::vector<Row> kTable = {
    // p = 0: every window is empty and sums to 0.
    {"EmptyWindowNegativeLimit", {3, 0, -1, {5, 6, 7}}, {"3", "3", "3", "3"}},
    {"EmptyWindowZeroLimit", {3, 0, 0, {5, 6, 7}}, {"0", "0", "3", "0"}},
    {"EmptyWindowPositiveLimit", {3, 0, 4, {5, 6, 7}}, {"0", "0", "0", "0"}},
    // p < n.
    {"SlidingWindowExceeds", {5, 2, 10, {3, 4, 5, 6, 1}}, {"2", "2", "2", "2"}},
    {"SlidingWindowEqualsThenExceeds", {5, 2, 9, {3, 4, 5, 6, 1}}, {"2", "2", "3", "2"}},
    {"SlidingWindowOnlyEquals", {5, 2, 11, {3, 4, 5, 6, 1}}, {"0", "0", "2", "0"}},
    {"FirstWindowAfterThePrefixes", {4, 3, 10, {0, 0, 10, 1}}, {"1", "1", "2", "1"}},
    {"FirstPValuesExceedOnlyTogether", {5, 3, 10, {4, 4, 4, 0, 0}}, {"3", "3", "3", "3"}},
    {"FirstValueAloneAbove", {4, 2, 5, {6, 0, 0, 0}}, {"4", "4", "4", "4"}},
    {"FirstValueAloneEqual", {4, 2, 6, {6, 0, 0, 0}}, {"0", "0", "4", "0"}},
    // p = n: every window is a prefix.
    {"WholePrefixExceedsAtTheEnd", {3, 3, 5, {1, 2, 3}}, {"1", "1", "1", "1"}},
    {"WholePrefixEqualsAtTheEnd", {3, 3, 6, {1, 2, 3}}, {"0", "0", "1", "0"}},
    {"SingleValueEqual", {1, 1, 5, {5}}, {"0", "0", "1", "0"}},
    {"SingleValueAbove", {1, 1, 5, {6}}, {"1", "1", "1", "1"}},
    // p > n: the unclamped window is caught only when no stored prefix exceeds w.
    {"LongWindowPrefixExceeds", {2, 5, 10, {6, 6}}, {"1", "1", "1", "1"}},
    {"LongWindowFirstValueAbove", {2, 5, 5, {6, 6}}, {"2", "2", "2", "2"}},
    {"LongWindowNegativeLimit", {2, 5, -1, {0, 0}}, {"2", "2", "2", "2"}},
    {"LongWindowNothingExceeds", {2, 5, 100, {6, 6}}, {"0", kRefused, "0", "0"}},
    {"LongWindowTotalEqualsLimit", {2, 5, 12, {6, 6}}, {"0", kRefused, "1", "0"}},
    // Window sums beyond 2^31 while every value fits 32 bits.
    {"PrefixBeyond32Bits", {3, 3, 2500000000LL, {G, G, G}}, {"1", "1", "1", "0"}},
    {"SlidingWindowBeyond32Bits", {4, 3, 2500000000LL, {1, G, G, G}}, {"1", "1", "1", "0"}},
    {"WrappedSumFoundLater", {4, 2, G, {G, 2147483647, 1100000000, 0}}, {"3", "3", "4", "1"}},
    {"LimitAbove32Bits", {3, 2, 2147483648LL, {2147483647, 2147483647, 2147483647}},
     {"2", "2", "2", "0"}},
    {"LargestValuesEqualLimit", {3, 1, 2147483647, {2147483647, 2147483647, 2147483647}},
     {"0", "0", "3", "0"}},
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class WindowTable : public testing::TestWithParam<Row> {};

TEST_P(WindowTable, EverySolutionGivesItsAnswer) {
    const Row& row = GetParam();
    for (size_t s = 0; s < kSolutions.size(); s++) {
        SCOPED_TRACE(kSolutions[s]);
        auto r = runProgram(kSolutions[s], {}, row.test.text());
        if (row.want[s] == kRefused)
            expectRefusal(r, kSolutions[s]);
        else
            expectAnswer(r, row.want[s]);
    }
}

// The direct computation used by the randomized test gives the hand-worked answers.
TEST(WindowModel, AgreesWithTheTable) {
    for (const Row& row : kTable) {
        for (size_t s = 0; s < kSolutions.size(); s++) {
            auto got = expected(kSolutions[s], row.test);
            if (row.want[s] == kRefused)
                EXPECT_FALSE(got) << row.name << " " << kSolutions[s];
            else
                EXPECT_EQ(got ? std::to_string(*got) : "refused", row.want[s])
                    << row.name << " " << kSolutions[s];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Small, WindowTable, testing::ValuesIn(kTable),
                         [](const testing::TestParamInfo<Row>& info) { return info.param.name; });

// n zeros and a final 1, window 3, w = 0; the fixed arrays hold 100004 (window-solution)
// and 100010 values (-wrong-equal, -wrong-overflow); -wrong-bound sizes its own.
TEST(WindowStorage, FullArraysWorkAndLargerCountsAreRefused) {
    for (long long n : {100004LL, 100005LL, 100010LL, 100011LL}) {
        WindowCase c{n, 3, 0, std::vector<long long>(n, 0)};
        c.a.back() = 1;
        const std::string input = c.text();
        for (const std::string& program : kSolutions) {
            SCOPED_TRACE(program + " n=" + std::to_string(n));
            long long capacity = program == "window-solution" ? 100004
                                 : program == "window-solution-wrong-bound" ? 1LL << 31
                                                                            : 100010;
            auto r = runProgram(program, {}, input);
            if (n > capacity)
                expectRefusal(r, program);
            else
                expectAnswer(r, program == "window-solution-wrong-equal" ? std::to_string(n) : "1");
        }
    }
}

// Counts and window lengths outside the problem's limits: a defined answer or a refusal.
TEST(WindowOutOfLimits, CountsAndWindowLengths) {
    struct Case {
        const char* input;
        std::array<const char*, 4> want;
    };
    const std::vector<Case> cases = {
        {"3 -1 5\n1 2 3\n", {kRefused, kRefused, kRefused, kRefused}},
        {"3 -2147483648 5\n1 2 3\n", {kRefused, kRefused, kRefused, kRefused}},
        {"-1 2 5\n", {kRefused, kRefused, kRefused, kRefused}},
        {"-5 -7 5\n", {kRefused, kRefused, kRefused, kRefused}},
        // No values: no position, so no window exceeds w.
        {"0 0 5\n\n", {"0", "0", "0", "0"}},
        {"0 0 -1\n\n", {"0", "0", "0", "0"}},
        {"0 3 -1\n\n", {"0", kRefused, "0", "0"}},
        // Nothing readable counts as n = 0.
        {"", {"0", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        for (size_t s = 0; s < kSolutions.size(); s++) {
            SCOPED_TRACE(kSolutions[s] + " on \"" + c.input + "\"");
            auto r = runProgram(kSolutions[s], {}, c.input);
            if (c.want[s] == kRefused)
                expectRefusal(r, kSolutions[s]);
            else
                expectAnswer(r, c.want[s]);
        }
    }
}

// The reference refuses values it cannot sum exactly; the faulty solutions read values as
// 32-bit integers, where such a token ends the reading, and still answer.
TEST(WindowOutOfLimits, ValuesOutsideThe32BitRange) {
    for (const char* input : {"2 1 5\n-1 3\n", "2 1 5\n2147483648 3\n",
                              "3 2 5\n9223372036854775807 9223372036854775807 1\n",
                              "3 2 5\n1 99999999999999999999999 1\n"}) {
        SCOPED_TRACE(input);
        expectRefusal(runProgram("window-solution", {}, input), "window-solution");
        for (size_t s = 1; s < kSolutions.size(); s++) {
            auto r = runProgram(kSolutions[s], {}, input);
            EXPECT_TRUE(r.status.ok()) << kSolutions[s] << ": " << r.status.describe() << r.err;
            EXPECT_EQ(r.out.find('\n'), r.out.size() - 1) << kSolutions[s] << ": " << r.out;
        }
    }
}

// Missing values read as 0 in all four (zero-filled storage, never an uninitialised value).
TEST(WindowOutOfLimits, FewerValuesThanTheCount) {
    const std::array<const char*, 4> want = {"0", "0", "4", "0"};
    for (size_t s = 0; s < kSolutions.size(); s++) {
        SCOPED_TRACE(kSolutions[s]);
        expectAnswer(runProgram(kSolutions[s], {}, "5 2 3\n1 2\n"), want[s]);
    }
}

}  // namespace
