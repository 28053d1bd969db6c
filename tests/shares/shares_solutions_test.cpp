// The three sharing solutions: exact answer bytes on hand-made lists, agreement of the
// simulation with the sharing rule on random lists, and their handling of counts they
// cannot take.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "programs.h"
#include "run_each.h"

using testing_support::runEach;
using testing_support::runProgram;

namespace {

const char* const kSimulation = "shares-solution-simulation";
const char* const kFormula = "shares-solution-formula";
const char* const kWrong = "shares-solution-wrong";

std::string answerOf(const char* program, const std::string& input) {
    auto r = runProgram(program, {}, input);
    EXPECT_TRUE(r.status.ok()) << program << ": " << r.status.describe() << " " << r.err;
    EXPECT_EQ(r.err, "") << program;
    return r.out;
}

// The sharing rule as stated for the problem: position 1 starts with the total; in turn
// every position must hold at least its amount, keeps it, and hands a nonzero surplus in
// equal shares to its proper multiples.
bool settles(const std::vector<long long>& a) {
    long long n = a.size();
    std::vector<long long> held(n + 1, 0);
    for (long long v : a) held[1] += v;
    for (long long i = 1; i <= n; i++) {
        long long amount = a[i - 1];
        if (held[i] < amount) return false;
        long long surplus = held[i] - amount;
        if (surplus == 0) continue;
        std::vector<long long> multiples;
        for (long long j = 2 * i; j <= n; j += i) multiples.push_back(j);
        if (multiples.empty()) return false;
        long long count = multiples.size();
        if (surplus % count != 0) return false;
        held[i] = amount;
        for (long long j : multiples) held[j] += surplus / count;
    }
    return true;
}

struct SharesCase {
    std::vector<long long> amounts;
    std::string simulation, formula, wrong;
};

TEST(SharesSolutions, AnswerBytesOnHandMadeLists) {
    const std::vector<SharesCase> cases = {
        // Position 3 is left with a surplus of 1 and no multiple; the formula only bounds it.
        {{1, 2, 1, 3}, "NO\n", "YES", "YES"},
        // Position 2 hands its surplus to position 4.
        {{1, 2, 3, 4}, "YES\n", "YES", "YES"},
        // The largest prime amount is below the mean share: final comparison, no line end.
        {{1, 1, 1, 4}, "NO\n", "NO", "YES"},
        // Position 2 needs more than its share: prime test, with a line end.
        {{1, 3, 1}, "NO\n", "NO\n", "NO"},
        // Remainder test.
        {{1, 1, 2}, "NO\n", "NO\n", "NO"},
        {{1, 1, 1, 5}, "NO\n", "NO\n", "NO"},
        // Flat tails settle; the wrong solution rejects them from three positions on.
        {{5, 7, 7, 7}, "YES\n", "YES", "NO"},
        {{6, 1, 1, 1, 1, 1, 1}, "YES\n", "YES", "NO"},
        // One and two positions always settle.
        {{42}, "YES\n", "YES", "YES"},
        {{1000000000}, "YES\n", "YES", "YES"},
        {{5, 9}, "YES\n", "YES", "YES"},
        {{7, 1}, "YES\n", "YES", "YES"},
        // Positions 4 and 9 are marked composite from k*k; the large amount at 9 must not
        // be taken for a prime amount.
        {{3, 1, 1, 6, 1, 7, 10, 7, 50, 7}, "NO\n", "YES", "YES"},
    };
    std::vector<std::string> inputs;
    for (const auto& c : cases) inputs.push_back(testing_support::countedValues(c.amounts));
    auto simulation = runEach(kSimulation, inputs);
    auto formula = runEach(kFormula, inputs);
    auto wrong = runEach(kWrong, inputs);
    for (size_t i = 0; i < cases.size(); i++) {
        const auto& c = cases[i];
        SCOPED_TRACE(inputs[i]);
        for (const auto* r : {&simulation[i], &formula[i], &wrong[i]}) {
            EXPECT_TRUE(r->status.ok()) << r->status.describe();
            EXPECT_EQ(r->err, "");
        }
        EXPECT_EQ(simulation[i].out, c.simulation);
        EXPECT_EQ(formula[i].out, c.formula);
        EXPECT_EQ(wrong[i].out, c.wrong);
        EXPECT_EQ(c.simulation == "YES\n", settles(c.amounts));
    }
}

TEST(SharesSolutions, ReadAnyWhiteSpaceAndSignedAmounts) {
    EXPECT_EQ(answerOf(kSimulation, "4 1\n2\t3   4"), "YES\n");
    EXPECT_EQ(answerOf(kFormula, "4 1\n2\t3   4"), "YES");
    // Amounts below 1: position 1 holds less than its own amount.
    EXPECT_EQ(answerOf(kSimulation, "3\n5 -2 -4\n"), "NO\n");
    EXPECT_EQ(answerOf(kSimulation, "3\n-5 3 3\n"), "YES\n");
}

TEST(SharesSolutions, CountsOfZeroOrBelowAreYesWithoutReadingForClosedForms) {
    for (const char* input : {"0\n", "0\n1 2 3\n", "-3\n", "-9223372036854775808\n"}) {
        EXPECT_EQ(answerOf(kFormula, input), "YES") << input;
        EXPECT_EQ(answerOf(kWrong, input), "YES") << input;
    }
}

TEST(SharesSolutions, SimulationRejectsCountsBelowOne) {
    for (const char* input : {"0\n", "-1\n5\n", "", "x\n"}) {
        auto r = runProgram(kSimulation, {}, input);
        EXPECT_TRUE(r.status.exited) << input;
        EXPECT_NE(r.status.exitCode, 0) << input;
        EXPECT_EQ(r.out, "") << input;
        EXPECT_NE(r.err.find("at least 1"), std::string::npos) << r.err;
    }
}

// How the simulation refuses a count it cannot hold.
void expectNoMemory(const procrun::RunResult& r, const std::string& count) {
    testing_support::expectRefusal(
        r, 1, "shares-solution-simulation: no memory for " + count + " positions\n");
}

TEST(SharesSolutions, SimulationRefusesCountsBeyondTheLargestArray) {
    // More elements than a vector can have: refused before any allocation is tried.
    for (const char* count : {"2000000000000000000", "9223372036854775807"}) {
        SCOPED_TRACE(count);
        expectNoMemory(runProgram(kSimulation, {}, std::string(count) + " 1 2\n"), count);
    }
}

TEST(SharesSolutions, SimulationRefusesCountsTooLargeForMemory) {
    SKIP_MEMORY_LIMITED_RUNS_WHEN_SANITIZED();
    procrun::RunOptions options;
    options.addressSpaceLimitBytes = testing_support::kTwoGigabytes;
    for (const char* count : {"1000000000000000000", "2000000000"}) {
        SCOPED_TRACE(count);
        options.input = std::string(count) + " 1 2\n";
        expectNoMemory(runProgram(kSimulation, {}, options), count);
    }
    // Under the same limit a test that fits is answered as always.
    options.input = "4\n1 2 3 4\n";
    auto fits = runProgram(kSimulation, {}, options);
    EXPECT_TRUE(fits.status.ok()) << fits.status.describe() << " " << fits.err;
    EXPECT_EQ(fits.out, "YES\n");
}

TEST(SharesSolutions, LargestCountsThatFitTheArrays) {
    // 100009 positions, the most the closed forms hold; a flat tail settles.
    std::vector<long long> flat(100009, 1000000000);
    flat[0] = 123;
    std::string input = testing_support::countedValues(flat);
    EXPECT_EQ(answerOf(kSimulation, input), "YES\n");
    EXPECT_EQ(answerOf(kFormula, input), "YES");
    EXPECT_EQ(answerOf(kWrong, input), "NO");

    // The largest prime not above 100009 is 100003: one unit more there than the mean share
    // is found at the end of the sieve. The composites 100004 and 100006 keep the total.
    flat[100003 - 1] = 1000000001;
    flat[100004 - 1] = 1000000002;
    flat[100006 - 1] = 999999997;
    input = testing_support::countedValues(flat);
    EXPECT_EQ(answerOf(kSimulation, input), "NO\n");
    EXPECT_EQ(answerOf(kFormula, input), "NO\n");
    EXPECT_EQ(answerOf(kWrong, input), "YES");
}

TEST(SharesSolutions, ClosedFormsRefuseMorePositionsThanTheyHold) {
    std::vector<long long> flat(100010, 1);
    for (const std::string& input : {testing_support::countedValues(flat), std::string("1000000000000000000\n1 1\n")}) {
        for (const char* program : {kFormula, kWrong}) {
            auto r = runProgram(program, {}, input);
            EXPECT_TRUE(r.status.exited) << program;
            EXPECT_EQ(r.status.exitCode, 1) << program;
            EXPECT_EQ(r.out, "") << program;
            EXPECT_NE(r.err.find("100009"), std::string::npos) << r.err;
        }
    }
    // The simulation has no such limit.
    EXPECT_EQ(answerOf(kSimulation, testing_support::countedValues(flat)), "YES\n");
}

TEST(SharesSolutions, SimulationFollowsTheRuleOnRandomLists) {
    std::mt19937 gen(20240611);
    std::vector<std::vector<long long>> lists;
    std::vector<std::string> inputs;
    for (int round = 0; round < 80; round++) {
        int n = std::uniform_int_distribution<int>(1, 12)(gen);
        std::vector<long long> a(n);
        // Small amounts, and now and then a flat tail, so that both answers come up often.
        bool flat = round % 3 == 0;
        long long v = std::uniform_int_distribution<long long>(1, 4)(gen);
        for (int k = 0; k < n; k++)
            a[k] = flat && k > 0 ? v : std::uniform_int_distribution<long long>(1, 4)(gen);
        lists.push_back(a);
        inputs.push_back(testing_support::countedValues(a));
    }
    auto simulation = runEach(kSimulation, inputs);
    auto formula = runEach(kFormula, inputs);
    int settled = 0;
    for (size_t i = 0; i < inputs.size(); i++) {
        SCOPED_TRACE(inputs[i]);
        bool expected = settles(lists[i]);
        settled += expected;
        EXPECT_TRUE(simulation[i].status.ok());
        EXPECT_EQ(simulation[i].out, expected ? "YES\n" : "NO\n");
        // The closed form accepts every list that settles.
        EXPECT_TRUE(formula[i].status.ok());
        if (expected) EXPECT_EQ(formula[i].out, "YES");
    }
    EXPECT_GT(settled, 15);
    EXPECT_LT(settled, 65);
}

}  // namespace
