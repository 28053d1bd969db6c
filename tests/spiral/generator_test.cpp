// spiral-gen: its draws, their order and the shape of the test, checked against a model
// of the library's random stream written here from the stream's definition; what the
// solutions answer on generated tests; and the refusals of bad arguments.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "in_process.h"
#include "programs.h"
#include "rnd_model.h"
#include "solutions.h"

namespace {

using testing_support::runProgram;

using Stream = rnd_model::Random;

// What spiral-gen must write for `args` when argv[1] reads as n.
std::string expectedTest(const std::vector<std::string>& args, int n) {
    Stream r(args);
    std::string t = std::to_string(n) + "\n";
    long long sum[2] = {0, 0};  // [1]: odd positions, [0]: even ones
    for (int p = 1; p < n; p++) {
        sum[p % 2] += r.next(1, 10000);
        t += std::to_string(sum[p % 2]) + " ";
    }
    return t + std::to_string(r.next(1, 1000000000)) + "\n";
}

std::vector<long long> parseLengths(const std::string& test, long long* count) {
    std::istringstream in(test);
    in >> *count;
    std::vector<long long> len;
    for (long long v; in >> v;) len.push_back(v);
    return len;
}

std::string generate(const std::vector<std::string>& args) {
    auto r = runProgram("spiral-gen", args);
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << ": " << r.err;
    EXPECT_EQ(r.err, "");
    return r.out;
}

TEST(SpiralGen, StreamModelMatchesTheLibrarysPublishedDraws) {
    // Published draws for the one argument "7": the seed, then four 31-bit and four 63-bit
    // raw draws, eight next(1, 10000) and four next(1, 1000000000), from one stream.
    Stream r({"7"});
    EXPECT_EQ(r.state(), 86152843371473ULL);
    for (long long v : {1925858308LL, 1175798609LL, 1980649102LL, 565233614LL}) EXPECT_EQ(r.nextBits(31), v);
    for (long long v : {1991096248449924897LL, 2204242310783332531LL, 8778958050378192987LL,
                        2384042493592684635LL})
        EXPECT_EQ(r.nextBits(63), v);
    for (int v : {9872, 7831, 1700, 7597, 9017, 5316, 6560, 4822}) EXPECT_EQ(r.next(1, 10000), v);
    for (int v : {669031820, 758862125, 826908873, 897131377}) EXPECT_EQ(r.next(1, 1000000000), v);
    EXPECT_EQ(Stream({}).state(), 165151356488275ULL);
}

TEST(SpiralGen, SmallTestsHoldTheDrawsInOrder) {
    {
        Stream r({"1"});
        EXPECT_EQ(generate({"1"}), "1\n" + std::to_string(r.next(1, 1000000000)) + "\n");
    }
    {
        Stream r({"2"});
        int d1 = r.next(1, 10000);
        EXPECT_EQ(generate({"2"}),
                  "2\n" + std::to_string(d1) + " " + std::to_string(r.next(1, 1000000000)) + "\n");
    }
    {
        Stream r({"5"});
        int d1 = r.next(1, 10000), d2 = r.next(1, 10000), d3 = r.next(1, 10000), d4 = r.next(1, 10000);
        int last = r.next(1, 1000000000);
        EXPECT_EQ(generate({"5"}), "5\n" + std::to_string(d1) + " " + std::to_string(d2) + " " +
                                       std::to_string(d1 + d3) + " " + std::to_string(d2 + d4) + " " +
                                       std::to_string(last) + "\n");
    }
}

TEST(SpiralGen, EveryCommandLineGivesItsOwnExactTest) {
    struct Case {
        std::vector<std::string> args;
        int n;
    };
    const Case cases[] = {
        {{"7"}, 7},    {{"7abc"}, 7},  {{" 7"}, 7},   {{"+7"}, 7},       {{"007"}, 7},
        {{"5", "x"}, 5}, {{"5", ""}, 5}, {{"0"}, 0}, {{"-3"}, -3},     {{"1000"}, 1000},
        {{"7\xc3\xa9"}, 7},  // bytes above 0x7f take part in the seed as signed chars
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const auto& a : c.args) shown += "[" + a + "]";
        EXPECT_EQ(generate(c.args), expectedTest(c.args, c.n)) << shown;
    }
    // The same command line, the same bytes; arguments that are not read still change
    // the lengths.
    EXPECT_EQ(generate({"1000"}), generate({"1000"}));
    EXPECT_NE(expectedTest({"7abc"}, 7), expectedTest({"7"}, 7));
    EXPECT_NE(expectedTest({"5", "x"}, 5), expectedTest({"5"}, 5));
    EXPECT_NE(expectedTest({"5", ""}, 5), expectedTest({"5"}, 5));
}

// spiral-solution-c on a generated (expanding) test. Its shifted base answer fails, so it
// says "YES" only through the peak rule, which can fire at j = n - 3 (a true peak: the last
// step is shorter than step n - 3 is longer than step n - 5) or, once the lengths pass
// 1073741823 near n = 429497, at j = n - 4 or n - 3 when the 32-bit peak sum wraps.
bool solutionCSaysYes(const std::vector<long long>& len) {
    const long long n = static_cast<long long>(len.size());
    const long long kMax = 2147483647;
    if (n == 4) return !(len[3] <= len[1]);
    if (n >= 5) {
        if (!(len[n - 3] - len[n - 5] <= len[n - 1] && len[n - 1] <= len[n - 3])) return true;
        if (len[n - 5] + len[n - 1] > kMax) return true;
        if (n >= 6 && len[n - 6] + len[n - 2] > kMax) return true;
        return false;
    }
    return true;
}

bool monotone(const std::vector<long long>& len) {
    bool up = true, down = true;
    for (size_t i = 1; i < len.size(); i++) {
        if (len[i] < len[i - 1]) up = false;
        if (len[i] > len[i - 1]) down = false;
    }
    return up || down;
}

void checkAnswers(const std::string& test, bool withSlow) {
    long long count = 0;
    const std::vector<long long> len = parseLengths(test, &count);
    ASSERT_EQ(count, static_cast<long long>(len.size()));
    for (const auto& s : spiral_solutions::kAll) {
        const std::string name = s.name;
        if (name == "spiral-solution-slow" && !withSlow) continue;
        bool yes = name == "spiral-solution-c" ? solutionCSaysYes(len)
                   : name == "spiral-solution-wrong" ? monotone(len)
                                                      : true;
        auto r = spiral_in_process::run(s.entry, test);
        EXPECT_EQ(r.out, spiral_solutions::answer(s, yes)) << name << " on a test of " << count << " steps";
    }
}

TEST(SpiralGen, SmallGeneratedWalksAreAnsweredAsPredicted) {
    // The tests come from the stream model, which the tests above hold to the generator's
    // bytes; that way many command lines cost no process each.
    for (int n = 1; n <= 12; n++) {
        for (const char* extra : {"", "a", "b", "c", "d", "e", "f", "g"}) {
            std::vector<std::string> args = {std::to_string(n)};
            if (*extra) args.push_back(extra);
            checkAnswers(expectedTest(args, n), true);
        }
    }
    checkAnswers(generate({"2000"}), true);
}

TEST(SpiralGen, LargestTestIsAnExpandingWalk) {
    const std::string test = generate({"429497"});
    EXPECT_EQ(test, expectedTest({"429497"}, 429497));
    long long count = 0;
    const std::vector<long long> len = parseLengths(test, &count);
    ASSERT_EQ(count, 429497);
    ASSERT_EQ(len.size(), 429497u);
    for (size_t k = 0; k < len.size(); k++) {
        ASSERT_GE(len[k], 1) << k;
        ASSERT_LE(len[k], 2147483647) << k;
        if (k >= 2 && k + 1 < len.size()) ASSERT_GT(len[k], len[k - 2]) << k;
    }
    // Every solution but the quadratic one, in-process; the reference also as a process.
    // Here spiral-solution-c says "YES" only because a peak sum wraps.
    EXPECT_GT(len[429497 - 6] + len[429497 - 2], 2147483647);
    checkAnswers(test, false);
    auto ref = runProgram("spiral-solution", {}, test);
    EXPECT_TRUE(ref.status.ok());
    EXPECT_EQ(ref.out, "YES\n");
}

// Far past lengths of 1073741823, where the exact solutions other than the reference are
// sure of nothing, a generated walk still touches nothing, and they answer it as the
// reference does.
TEST(SpiralGen, WalksWithLengthsPastTheSafeRangeAreAnsweredAsPredicted) {
    const std::string test = generate({"850000"});
    long long count = 0;
    const std::vector<long long> len = parseLengths(test, &count);
    ASSERT_EQ(count, 850000);
    EXPECT_EQ(std::count_if(len.begin(), len.end(), [](long long l) { return l > 1073741823; }), 420725);
    checkAnswers(test, false);
}

TEST(SpiralGen, RefusesArgumentsItCannotUseAndWritesNothing) {
    const std::vector<std::vector<std::string>> cases = {
        {},                 // no argument
        {"abc"},            // no leading number
        {""},               //
        {"-"},              //
        {"99999999999"},    // beyond 32 bits
        {"-2147483649"},    //
        {"1000000"},        // a length would pass 2147483647
    };
    for (const auto& args : cases) {
        auto r = runProgram("spiral-gen", args);
        std::string shown = args.empty() ? "(none)" : "[" + args[0] + "]";
        EXPECT_TRUE(r.status.exited) << shown << ": " << r.status.describe();
        EXPECT_EQ(r.status.exitCode, 3) << shown;
        EXPECT_EQ(r.out, "") << shown;
        EXPECT_EQ(r.err.rfind("FAIL ", 0), 0u) << shown << ": " << r.err;
    }
}

}  // namespace
