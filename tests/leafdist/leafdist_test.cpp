// leafdist-solution against the stand-in judge: the queries it asks, in order, the total it
// reports, and its handling of setups it cannot walk.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "programs.h"

namespace {

using testing_support::ScratchDir;

struct Dialogue {
    long long n = 1;
    std::vector<long long> parents;  // of vertices 2..n
    std::vector<long long> weights;  // of the edges from vertices 2..n to their parents
    long long k = 0;
    std::vector<long long> extras;
    std::vector<long long> replies;  // scripted replies instead of distances, when set
    bool scripted = false;
    bool hasExpect = false;
    long long expect = 0;
};

struct Outcome {
    procrun::InteractResult run;
    std::string log;  // one "u v" line per query, then "! total"
};

std::string testFile(const Dialogue& d) {
    std::ostringstream s;
    s << d.n << ' ' << d.k << '\n';
    for (long long p : d.parents) s << p << ' ';
    s << '\n';
    for (long long x : d.extras) s << x << ' ';
    s << '\n';
    for (long long w : d.weights) s << w << ' ';
    s << '\n';
    if (d.scripted) {
        s << "replies " << d.replies.size();
        for (long long r : d.replies) s << ' ' << r;
        s << '\n';
    }
    if (d.hasExpect) s << "expect " << d.expect << '\n';
    return s.str();
}

// The solution started the way a judge starts it, with the usual 8 MB soft stack limit.
std::vector<std::string> contestantWithPlainStack() {
    return {"/bin/sh", "-c", "ulimit -S -s 8192 && exec \"$0\"", testing_support::bin("leafdist-solution")};
}

Outcome talk(const Dialogue& d) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("test"), testFile(d));
    Outcome o;
    o.run = procrun::interact({LEAFDIST_JUDGE, dir.file("test"), dir.file("log")}, contestantWithPlainStack(), 120);
    if (testing_support::fileExists(dir.file("log"))) o.log = testing_support::readFile(dir.file("log"));
    return o;
}

void expectAccepted(const Outcome& o) {
    EXPECT_TRUE(o.run.judge.ok()) << o.run.judge.describe() << ": " << o.run.judgeErr;
    EXPECT_TRUE(o.run.contestant.ok()) << o.run.contestant.describe() << ": " << o.run.contestantErr;
    EXPECT_EQ(o.run.contestantErr, "");
}

Dialogue star(long long n) {
    Dialogue d;
    d.n = n;
    for (long long v = 2; v <= n; v++) {
        d.parents.push_back(1);
        d.weights.push_back(v * 3 - 1);
    }
    return d;
}

// Parent of vertex i is i - 1: vertex n is the root and vertex 1 the only leaf, at the
// bottom of a walk n levels deep.
TEST(LeafDist, DeepPathNeedsNothingFromItsStarter) {
    Dialogue d;
    d.n = 100000;
    long long total = 0;
    for (long long v = 2; v <= d.n; v++) {
        d.parents.push_back(v - 1);
        d.weights.push_back(v % 1000 + 1);
        total += v % 1000 + 1;
    }
    Outcome o = talk(d);
    expectAccepted(o);
    EXPECT_EQ(o.log, "100000 1\n1 100000\n! " + std::to_string(total) + "\n");
}

struct Exact {
    const char* name;
    Dialogue dialogue;
    std::string log;
};

std::vector<Exact> exactCases() {
    std::vector<Exact> cases;
    {
        Dialogue d = star(6);  // sum of weights 5 + 8 + 11 + 14 + 17
        cases.push_back({"star", d, "6 2\n2 3\n3 4\n4 5\n5 6\n! 55\n"});
    }
    {
        Dialogue d = star(4);
        d.k = 3;
        d.extras = {-7, 100000000000LL, 0};
        cases.push_back({"extra values are read and ignored", d, "4 2\n2 3\n3 4\n! 24\n"});
    }
    {
        Dialogue d = star(4);
        d.k = -2;
        cases.push_back({"negative k reads nothing", d, "4 2\n2 3\n3 4\n! 24\n"});
    }
    {
        Dialogue d;
        d.n = 2;
        d.parents = {1};
        d.weights = {9};
        cases.push_back({"two vertices", d, "2 1\n1 2\n! 9\n"});
    }
    {
        Dialogue d;
        d.n = 1;
        d.k = 2;
        d.extras = {4, 5};
        cases.push_back({"one vertex", d, "1 1\n! 0\n"});
    }
    {
        // A binary tree under vertex 1; the root, vertex 7, is a leaf itself.
        Dialogue d;
        d.n = 7;
        d.parents = {1, 1, 2, 2, 3, 3};
        d.weights = {1, 2, 3, 4, 5, 6};
        cases.push_back({"binary tree from a leaf", d, "7 4\n4 5\n5 6\n6 7\n! 21\n"});
    }
    {
        // Parents above their children: the lists hold neighbours in the order named.
        Dialogue d;
        d.n = 5;
        d.parents = {5, 5, 1, 1};
        d.weights = {-4, 10, 7, -1};
        cases.push_back({"parents after their children, negative weights", d, "5 2\n2 3\n3 4\n4 5\n! 12\n"});
    }
    {
        Dialogue d;
        d.n = 2;
        d.parents = {1};
        d.weights = {0};
        d.scripted = true;
        d.replies = {3, 4};
        d.hasExpect = true;
        d.expect = 3;
        cases.push_back({"odd sum 7 gives 3", d, "2 1\n1 2\n! 3\n"});
    }
    {
        Dialogue d;
        d.n = 2;
        d.parents = {1};
        d.weights = {0};
        d.scripted = true;
        d.replies = {-5, 2};
        d.hasExpect = true;
        d.expect = -1;
        cases.push_back({"negative odd sum -3 gives -1", d, "2 1\n1 2\n! -1\n"});
    }
    {
        Dialogue d;
        d.n = 1;
        d.scripted = true;
        d.replies = {-8};
        d.hasExpect = true;
        d.expect = -4;
        cases.push_back({"one vertex, half the only reply", d, "1 1\n! -4\n"});
    }
    return cases;
}

TEST(LeafDist, QueriesAndTotalOfSmallTrees) {
    auto cases = exactCases();
    std::vector<Outcome> outcomes(cases.size());
    for (size_t i = 0; i < cases.size(); i++) outcomes[i] = talk(cases[i].dialogue);
    for (size_t i = 0; i < cases.size(); i++) {
        SCOPED_TRACE(cases[i].name);
        expectAccepted(outcomes[i]);
        EXPECT_EQ(outcomes[i].log, cases[i].log);
    }
}

// Random trees: the queries chain the leaves other than n, each once, from n back to n,
// and the total is the sum of the weights.
// The sample is split into shards, separate tests that can run side by side.
class LeafDistRandomTrees : public ::testing::TestWithParam<int> {};

TEST_P(LeafDistRandomTrees, ChainEveryLeafAndFindTheTotal) {
    std::mt19937 gen(20261214 + GetParam());
    std::vector<Dialogue> dialogues;
    std::vector<std::vector<long long>> degrees;
    for (int round = 0; round < 8; round++) {
        Dialogue d;
        d.n = std::uniform_int_distribution<long long>(1, round < 6 ? 12 : 3000)(gen);
        // A random labelled tree: shuffle the vertices, hang each on an earlier one.
        std::vector<long long> order(d.n);
        for (long long i = 0; i < d.n; i++) order[i] = i + 1;
        std::shuffle(order.begin() + 1, order.end(), gen);  // vertex 1 stays the top
        std::vector<long long> parent(d.n + 1, 0);
        for (long long i = 1; i < d.n; i++)
            parent[order[i]] = order[std::uniform_int_distribution<long long>(0, i - 1)(gen)];
        std::vector<long long> degree(d.n + 1, 0);
        for (long long v = 2; v <= d.n; v++) {
            d.parents.push_back(parent[v]);
            d.weights.push_back(std::uniform_int_distribution<long long>(-1000000, 1000000000)(gen));
            degree[v]++;
            degree[parent[v]]++;
        }
        dialogues.push_back(d);
        degrees.push_back(degree);
    }
    std::vector<Outcome> outcomes(dialogues.size());
    for (size_t i = 0; i < dialogues.size(); i++) outcomes[i] = talk(dialogues[i]);

    for (size_t round = 0; round < dialogues.size(); round++) {
        const Dialogue& d = dialogues[round];
        const Outcome& o = outcomes[round];
        SCOPED_TRACE(testFile(d).substr(0, 200));
        expectAccepted(o);

        std::istringstream log(o.log);
        std::vector<std::pair<long long, long long>> queries;
        std::string first;
        while (log >> first && first != "!") {
            long long v = 0;
            log >> v;
            queries.push_back({std::stoll(first), v});
        }
        std::multiset<long long> leaves, asked;
        for (long long v = 1; v <= d.n; v++)
            if (degrees[round][v] == 1 && v != d.n) leaves.insert(v);
        ASSERT_EQ(queries.size(), leaves.size() + 1);
        EXPECT_EQ(queries.front().first, d.n);
        EXPECT_EQ(queries.back().second, d.n);
        for (size_t i = 0; i + 1 < queries.size(); i++) {
            EXPECT_EQ(queries[i].second, queries[i + 1].first);
            asked.insert(queries[i].second);
        }
        EXPECT_EQ(asked, leaves);
    }
}

INSTANTIATE_TEST_SUITE_P(Shard, LeafDistRandomTrees, ::testing::Range(0, 2));

TEST(LeafDist, WritesQueriesAndGuessInExactBytes) {
    // All replies already waiting on the input: 2 + 9 = 11, half of it truncated is 5.
    auto r = testing_support::runProgram("leafdist-solution", {}, "2\n 0\n\t1   2\n9");
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << r.err;
    EXPECT_EQ(r.out, "? 2 1\n? 1 2\n! 5\n");
}

TEST(LeafDist, SumOfRepliesWrapsInsteadOfOverflowing) {
    auto r = testing_support::runProgram("leafdist-solution", {}, "2 0 1 9223372036854775807 3");
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << r.err;
    // 2^63 + 2 wraps to -2^63 + 2; half of it is -2^62 + 1.
    EXPECT_EQ(r.out, "? 2 1\n? 1 2\n! -4611686018427387903\n");
}

TEST(LeafDist, RejectsSetupsItCannotWalk) {
    struct Bad {
        const char* name;
        std::string input;
    };
    const Bad cases[] = {
        {"empty input", ""},
        {"n above 100000", "100001 0\n"},
        {"n zero", "0 0\n"},
        {"n negative", "-3 0\n"},
        {"n beyond 64 bits", "99999999999999999999 0\n"},
        {"parent above n", "3 0\n1 4\n"},
        {"parent zero", "3 0\n0 1\n"},
        {"parent negative", "3 0\n1 -1\n"},
        {"vertex its own parent", "3 0\n1 3\n"},
        {"cycle apart from vertex 1", "4 0\n3 4 2\n"},
        {"parent list cut short", "3 0\n1\n"},
        {"parent not a number", "3 0\n1 x\n"},
        {"extra values cut short", "2 3\n1\n5 6\n"},
        {"huge k with few extra values", "1 1000000000000000000\n5\n"},
    };
    const size_t count = sizeof cases / sizeof cases[0];
    std::vector<procrun::RunResult> results(count);
    for (size_t i = 0; i < count; i++) results[i] = testing_support::runProgram("leafdist-solution", {}, cases[i].input);
    for (size_t i = 0; i < count; i++) {
        SCOPED_TRACE(cases[i].name);
        const auto& r = results[i];
        EXPECT_TRUE(r.status.exited) << r.status.describe();
        EXPECT_NE(r.status.exitCode, 0);
        EXPECT_EQ(r.out, "");  // nothing is asked before the setup has been accepted
        EXPECT_NE(r.err.find("leafdist-solution: "), std::string::npos) << r.err;
    }
}

TEST(LeafDist, StopsWhenTheRepliesRunOut) {
    auto r = testing_support::runProgram("leafdist-solution", {}, "3 0 1 1 4");
    EXPECT_TRUE(r.status.exited) << r.status.describe();
    EXPECT_NE(r.status.exitCode, 0);
    EXPECT_EQ(r.out, "? 3 2\n? 2 3\n");
    EXPECT_NE(r.err.find("no reply"), std::string::npos) << r.err;
}

}  // namespace
