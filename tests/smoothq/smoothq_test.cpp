// smoothq-gen driven as a program: the shape and ranges of its tests, its failure paths, and
// what it does with arguments it cannot use.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "programs.h"
#include "smoothq_support.h"

using testing_support::runProgram;

namespace {

const std::string kRangeFailure = "FAIL random_t::next(long long n): n must be positive\n";

procrun::RunResult generate(const std::vector<std::string>& args) {
    return runProgram("smoothq-gen", args);
}

// Every value an element of the 17-smooth list, every line within its bounds.
void expectValid(const smoothq::Test& t, long long D) {
    static const std::set<long long> smooth(smoothq::smoothValues().begin(), smoothq::smoothValues().end());
    EXPECT_EQ((long long)t.first.size(), std::max(0LL, t.n));
    EXPECT_EQ((long long)t.second.size(), std::max(0LL, t.n));
    EXPECT_EQ((long long)t.queries.size(), std::max(0LL, t.q));
    for (const auto* array : {&t.first, &t.second})
        for (long long v : *array) EXPECT_TRUE(smooth.count(v)) << v;
    for (const auto& line : t.queries) {
        EXPECT_GE(line.l, 1);
        EXPECT_LE(line.l, line.r);
        EXPECT_LE(line.r, std::min(line.l + D, t.n));
        if (line.type == 1) EXPECT_TRUE(smooth.count(line.x)) << line.x;
    }
}

struct Case {
    std::vector<std::string> args;  // n q w1 w2 D
    int types;                      // 1: type 1 lines only, 2: type 2 only, 3: both occur
};

TEST(SmoothqGen, LinesStayWithinTheirBoundsAndTypesFollowTheWeights) {
    const Case cases[] = {
        {{"40", "300", "1", "1", "5"}, 3},
        {{"40", "300", "3", "1", "100"}, 3},
        {{"40", "200", "0", "7", "3"}, 2},   // w1 = 0: type 2 only
        {{"40", "200", "-2", "5", "3"}, 2},  // w1 < 0 with a positive sum
        {{"40", "200", "4", "0", "3"}, 1},   // w2 = 0: type 1 only
        {{"40", "200", "4", "-3", "3"}, 1},  // w2 < 0 with a positive sum
        {{"1", "50", "1", "1", "10"}, 3},    // n = 1: l = r = 1
        {{"25", "200", "1", "1", "0"}, 3},   // D = 0: r = l
        {{"6", "200", "1", "1", "2147483641"}, 3},  // n + D at the top of the int range
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing_support::describeArgs(c.args));
        auto r = generate(c.args);
        ASSERT_TRUE(r.status.ok()) << r.status.describe() << " " << r.err;
        EXPECT_EQ(r.err, "");
        smoothq::Test t = smoothq::parse(r.out);
        expectValid(t, std::stoll(c.args[4]));
        std::set<int> types;
        for (auto& line : t.queries) types.insert(line.type);
        const std::set<int> expected = c.types == 3 ? std::set<int>{1, 2} : std::set<int>{c.types};
        EXPECT_EQ(types, expected);
        if (t.n == 1)
            for (auto& line : t.queries) EXPECT_TRUE(line.l == 1 && line.r == 1);
        if (c.args[4] == "0")
            for (auto& line : t.queries) EXPECT_EQ(line.l, line.r);
    }
}

TEST(SmoothqGen, ValuesCoverEveryElementOfTheList) {
    // 60000 draws over 1937 values: every one of them, 1 and 50000 included, turns up.
    auto r = generate({"30000", "3000", "1", "1", "30000"});
    ASSERT_TRUE(r.status.ok()) << r.err;
    smoothq::Test t = smoothq::parse(r.out);
    expectValid(t, 30000);
    std::set<long long> seen(t.first.begin(), t.first.end());
    seen.insert(t.second.begin(), t.second.end());
    EXPECT_EQ(seen, std::set<long long>(smoothq::smoothValues().begin(), smoothq::smoothValues().end()));
    EXPECT_NE(t.first, t.second);  // the second array is drawn afresh
    // r - l spreads over the whole span rather than sticking to one end.
    long long widest = 0;
    for (auto& line : t.queries) widest = std::max(widest, line.r - line.l);
    EXPECT_GT(widest, 20000);
}

TEST(SmoothqGen, WithoutQueryLinesNothingIsChecked) {
    // q <= 0: header and two array lines, exit 0, whatever n, D and the weights are.
    const std::vector<std::vector<std::string>> cases = {
        {"0", "0", "1", "1", "1"},
        {"-5", "-2", "1", "1", "1"},
        {"3", "0", "0", "0", "-4"},
        {"3", "-1", "2147483647", "1", "2147483647"},
        {"3", "many", "1", "1", "1"},  // atoi reads no number: 0 query lines
        {"x", "y", "z", "w", "v"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing_support::describeArgs(args));
        auto r = generate(args);
        ASSERT_TRUE(r.status.ok()) << r.err;
        EXPECT_EQ(r.err, "");
        smoothq::Test t = smoothq::parse(r.out);
        EXPECT_EQ(smoothq::splitLines(r.out).size(), 3u);
        expectValid(t, 0);
        if (t.n <= 0) EXPECT_EQ(r.out, std::to_string(t.n) + " " + std::to_string(t.q) + "\n\n\n");
    }
}

TEST(SmoothqGen, EmptyRangesFailAfterHeaderAndArrays) {
    const std::vector<std::vector<std::string>> cases = {
        {"0", "3", "1", "1", "1"},    // n = 0: at the first l
        {"-4", "1", "1", "1", "1"},   // n < 0
        {"5", "3", "1", "1", "-1"},   // D < 0: at the first r
        {"5", "3", "0", "0", "2"},    // w1 + w2 = 0: at the first t
        {"5", "3", "2", "-7", "2"},   // w1 + w2 < 0
        {"5", "3", "-2147483648", "0", "2"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing_support::describeArgs(args));
        auto r = generate(args);
        EXPECT_TRUE(r.status.exited);
        EXPECT_EQ(r.status.exitCode, 3);
        EXPECT_EQ(r.err, kRangeFailure);
        // Header and both arrays are out; not a byte of the first query line is.
        std::vector<std::string> lines = smoothq::splitLines(r.out);
        ASSERT_EQ(lines.size(), 3u) << r.out;
        smoothq::Test t = smoothq::parse(r.out);
        EXPECT_EQ(t.n, std::stoll(args[0]));
        EXPECT_EQ(t.q, std::stoll(args[1]));
        EXPECT_EQ((long long)t.first.size(), std::max(0LL, t.n));
        EXPECT_EQ((long long)t.second.size(), std::max(0LL, t.n));
    }
}

TEST(SmoothqGen, SameCommandLineSameBytesAndEveryArgumentCounts) {
    const std::vector<std::string> args = {"20", "30", "1", "1", "4"};
    auto a = generate(args);
    auto b = generate(args);
    ASSERT_TRUE(a.status.ok() && b.status.ok());
    EXPECT_EQ(a.out, b.out);
    auto extra = args;
    extra.push_back("1");  // read by nobody, but part of the seed
    auto c = generate(extra);
    ASSERT_TRUE(c.status.ok());
    EXPECT_EQ(smoothq::splitLines(c.out)[0], "20 30");
    EXPECT_NE(a.out, c.out);
}

TEST(SmoothqGen, UnusableArgumentsEndWithAMessageBeforeAnyOutput) {
    struct Bad {
        std::vector<std::string> args;
        std::string mentions;
    };
    const Bad cases[] = {
        {{}, "expected 5 arguments"},
        {{"5", "3", "1", "1"}, "expected 5 arguments"},
        {{"99999999999", "3", "1", "1", "1"}, "array_length \"99999999999\""},
        {{"5", "3", "1", "1", "-2147483649"}, "max_span \"-2147483649\""},
        {{"5", "4294967297", "1", "1", "1"}, "query_count \"4294967297\" lies outside the int range"},
        {{"5", "3", "1", "1", "2147483643"}, "array_length + max_span = 2147483648"},
        {{"5", "3", "2147483647", "1", "1"}, "type1_weight + type2_weight = 2147483648"},
        {{"5", "3", "-2147483648", "-1", "1"}, "type1_weight + type2_weight = -2147483649"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing_support::describeArgs(c.args));
        auto r = generate(c.args);
        EXPECT_TRUE(r.status.exited);
        EXPECT_EQ(r.status.exitCode, 3);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind("FAIL ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(c.mentions), std::string::npos) << r.err;
    }
}

}  // namespace
