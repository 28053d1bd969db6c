// The two wrong factorial-power solutions: exact output where each is still right, and
// exactly how each goes wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "programs.h"
#include "run_each.h"

using testing_support::runEach;
using testing_support::runProgram;

namespace {

const long long kMod = 1000000007;

long long powMod(long long base, unsigned long long exp) {
    long long r = 1;
    base %= kMod;
    for (; exp; exp >>= 1, base = base * base % kMod)
        if (exp & 1) r = r * base % kMod;
    return r;
}

long long factMod(long long n) {
    long long r = 1;
    for (long long i = 2; i <= n; i++) r = r * i % kMod;
    return r;
}

// n! * 2^((n-1)(n-2)/2) modulo 1000000007, for n >= 0.
long long correct(long long n) { return factMod(n) * powMod(2, (n - 1) * (n - 2) / 2) % kMod; }

std::string outputOf(const char* program, const std::string& n) {
    auto r = runProgram(program, {}, n + "\n");
    EXPECT_TRUE(r.status.ok()) << program << " " << n << ": " << r.status.describe();
    EXPECT_EQ(r.err, "");
    return r.out;
}

TEST(FactPow, SmallValuesExactBytes) {
    // {n, overflow variant, nomod variant}; neither writes a line end.
    const struct {
        int n;
        const char* overflow;
        const char* nomod;
    } cases[] = {
        {0, "2", "2"},
        {1, "1", "1"},
        {2, "2", "2"},
        {3, "12", "12"},
        {4, "192", "192"},
        {5, "7680", "7680"},
        {6, "737280", "737280"},
        {7, "165150720", "165150720"},
        // 8! * 2^21 = 315 * 2^28, which wraps to -5 * 2^28 in 32 bits.
        {8, "557168052", "-1342177280"},
        // 9! * 2^28 is a multiple of 2^32.
        {9, "857591417", "0"},
    };
    std::vector<std::string> inputs;
    for (const auto& c : cases) inputs.push_back(std::to_string(c.n) + "\n");
    auto overflow = runEach("factpow-solution-wrong-overflow", inputs);
    auto nomod = runEach("factpow-solution-wrong-nomod", inputs);
    for (size_t i = 0; i < inputs.size(); i++) {
        const auto& c = cases[i];
        EXPECT_TRUE(overflow[i].status.ok() && nomod[i].status.ok()) << c.n;
        EXPECT_EQ(overflow[i].out, c.overflow) << c.n;
        EXPECT_EQ(nomod[i].out, c.nomod) << c.n;
        EXPECT_EQ(std::to_string(correct(c.n)), c.overflow) << c.n;
    }
}

TEST(FactPow, OverflowVariantIsExactUpTo46342) {
    EXPECT_EQ(outputOf("factpow-solution-wrong-overflow", "46342"), std::to_string(correct(46342)));
    EXPECT_EQ(outputOf("factpow-solution-wrong-overflow", "1000"), std::to_string(correct(1000)));
}

TEST(FactPow, OverflowVariantWrapsFrom46343) {
    // 46341 * 46342 no longer fits in 32 bits; the exponent comes out negative and is
    // taken as 0, so the answer is n! alone.
    for (long long n : {46343LL, 65537LL}) {
        std::string out = outputOf("factpow-solution-wrong-overflow", std::to_string(n));
        EXPECT_EQ(out, std::to_string(factMod(n))) << n;
        EXPECT_NE(out, std::to_string(correct(n))) << n;
    }
    // 65536 * 65537 wraps to 65536: the exponent is 32768 instead of 2147516416.
    EXPECT_EQ(outputOf("factpow-solution-wrong-overflow", "65538"),
              std::to_string(factMod(65538) * powMod(2, 32768) % kMod));
}

TEST(FactPow, NomodVariantWrapsTheLastProductAt46343) {
    // The exponent itself is exact; only the last product goes wrong.
    long long n = 46343;
    long long f = factMod(n), t = powMod(2, (n - 1) * (n - 2) / 2);
    int wrapped = (int)((unsigned)f * (unsigned)t);
    EXPECT_EQ(outputOf("factpow-solution-wrong-nomod", std::to_string(n)), std::to_string(wrapped));
}

// Past its first wrong n each program is wrong on almost every n below the modulus (a scan
// of them all finds 26 exceptions for the nomod variant and one, 500000005, for the overflow
// variant). From n = 1000000007 on, n! is 0 modulo 1000000007, so the answer is 0 and both
// print it. The large n take seconds each.
TEST(FactPow, AboveTheFirstWrongN) {
    const struct {
        long long n;
        const char* overflow;
        const char* nomod;
    } rows[] = {
        {13453863, "13", "201744166"},            // nomod right by chance
        {500000005, "250000001", "250000001"},    // both right by chance
        {1000000006, "1000000006", "2000000012"}, // both wrong: the answer is 1000000005
        {1000000007, "0", "0"},                   // both right from here on
    };
    std::vector<std::string> inputs;
    for (const auto& r : rows) inputs.push_back(std::to_string(r.n) + "\n");
    const double timeoutSeconds = 300;  // generous for the sanitizer build on few cores
    auto overflow = runEach("factpow-solution-wrong-overflow", inputs, 4, timeoutSeconds);
    auto nomod = runEach("factpow-solution-wrong-nomod", inputs, 4, timeoutSeconds);
    for (size_t i = 0; i < inputs.size(); i++) {
        SCOPED_TRACE(inputs[i]);
        EXPECT_TRUE(overflow[i].status.ok() && nomod[i].status.ok());
        EXPECT_EQ(overflow[i].out, rows[i].overflow);
        EXPECT_EQ(nomod[i].out, rows[i].nomod);
    }
    EXPECT_EQ(correct(13453863), 201744166);
    EXPECT_EQ(correct(500000005), 250000001);
    // Wilson's theorem gives (p - 1)! = -1; with 2^E = 2 the answer for p - 1 is -2.
    EXPECT_EQ(powMod(2, (kMod - 2) * (kMod - 3) / 2), 2);
}

TEST(FactPow, ExtremeInputsEnd) {
    // Negative n: the factorial is 1; the overflow variant's exponent wraps to a negative
    // value at INT_MIN.
    EXPECT_EQ(outputOf("factpow-solution-wrong-overflow", "-2147483648"), "1");
    EXPECT_EQ(outputOf("factpow-solution-wrong-overflow", "-5"), std::to_string(powMod(2, 21)));
    EXPECT_EQ(outputOf("factpow-solution-wrong-nomod", "-2147483648"),
              std::to_string(powMod(2, (2147483650ULL * 2147483649ULL) / 2)));
    // Nothing to read: n stays 0.
    EXPECT_EQ(outputOf("factpow-solution-wrong-overflow", ""), "2");
    EXPECT_EQ(outputOf("factpow-solution-wrong-nomod", ""), "2");
}

}  // namespace
