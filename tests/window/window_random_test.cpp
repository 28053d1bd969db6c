// Randomized agreement on small tests: every solution against the rule computed from the
// definition of a window sum (for the faulty ones, against their own rule).
#include <gtest/gtest.h>

#include <random>
#include <tuple>

#include "window_support.h"

namespace {

using testing_support::runProgram;
using namespace window_test;

constexpr int kCasesPerChunk = 20;

// Small n and p (p often above n), values either small or near the 32-bit limit, and w
// mostly set next to one of the test's own window sums so that "equal" and "one above"
// come up often.
WindowCase randomCase(std::mt19937_64& rng) {
    auto pick = [&](long long lo, long long hi) {
        return std::uniform_int_distribution<long long>(lo, hi)(rng);
    };
    WindowCase c;
    c.n = pick(1, 8);
    c.p = pick(0, 10);
    const int kind = static_cast<int>(pick(0, 2));
    for (long long i = 0; i < c.n; i++) {
        if (kind == 0)
            c.a.push_back(pick(0, 5));
        else if (kind == 1)
            c.a.push_back(pick(0, 2147483647));
        else
            c.a.push_back(pick(0, 3) == 0 ? pick(0, 5) : pick(1000000000, 2147483647));
    }
    switch (pick(0, 5)) {
        case 0:
            c.w = pick(-3, -1);
            break;
        case 1:
            c.w = pick(0, kind == 0 ? 30 : 9000000000LL);
            break;
        default:
            c.w = windowSum(c, pick(1, c.n)) + pick(-1, 1);
    }
    return c;
}

// (program, chunk): each chunk is its own fixed stream of cases.
class WindowRandom : public testing::TestWithParam<std::tuple<std::string, int>> {};

TEST_P(WindowRandom, AgreesWithTheDirectComputation) {
    const auto& [program, chunk] = GetParam();
    std::mt19937_64 rng(20240611 + 7919 * chunk);
    for (int k = 0; k < kCasesPerChunk; k++) {
        WindowCase c = randomCase(rng);
        const std::string input = c.text();
        SCOPED_TRACE(input);
        expectOutcome(runProgram(program, {}, input), program, expected(program, c));
        if (HasFailure()) return;
    }
}

std::string paramName(const testing::TestParamInfo<std::tuple<std::string, int>>& info) {
    std::string name = std::get<0>(info.param) + "_" + std::to_string(std::get<1>(info.param));
    for (char& ch : name)
        if (ch == '-') ch = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Reference, WindowRandom,
                         testing::Combine(testing::Values("window-solution"),
                                          testing::Range(0, 6)),
                         paramName);
INSTANTIATE_TEST_SUITE_P(Faulty, WindowRandom,
                         testing::Combine(testing::Values("window-solution-wrong-bound",
                                                          "window-solution-wrong-equal",
                                                          "window-solution-wrong-overflow"),
                                          testing::Values(6, 7)),
                         paramName);

}  // namespace
