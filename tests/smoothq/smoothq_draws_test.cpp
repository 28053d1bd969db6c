// The generator's tests replayed draw by draw with the test library's own random source:
// the values in their listed order, and per query line l, r, x and t, x also for type 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "programs.h"
#include "smoothq_support.h"
#include "testlib.h"

namespace {

TEST(SmoothqValues, SortedByExponentsOfTwoThenThreeUpToSeventeen) {
    const std::vector<int>& v = smoothq::smoothValues();
    ASSERT_EQ(v.size(), 1937u);
    const std::vector<int> head = {1, 17, 289, 4913, 13, 221, 3757, 169, 2873, 48841, 2197, 37349, 28561, 11, 187, 3179};
    EXPECT_EQ(std::vector<int>(v.begin(), v.begin() + head.size()), head);
    EXPECT_EQ(std::vector<int>(v.end() - 4, v.end()), (std::vector<int>{24576, 16384, 49152, 32768}));
    EXPECT_TRUE(std::all_of(v.begin(), v.begin() + 501, [](int x) { return x % 2 == 1; }));
    EXPECT_EQ(v[501], 2);
    EXPECT_NE(std::find(v.begin(), v.end(), 50000), v.end());
}

// The test a command line should give, drawn here from rnd seeded the same way.
std::string replay(const std::vector<std::string>& args) {
    std::vector<std::string> storage = {"smoothq-gen"};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& s : storage) argv.push_back(&s[0]);
    registerGen((int)argv.size(), argv.data(), 1);
    const std::vector<int>& val = smoothq::smoothValues();
    auto gen = [&] { return std::to_string(val[rnd.next(0, (int)val.size() - 1)]); };
    int n = std::atoi(args[0].c_str()), q = std::atoi(args[1].c_str());
    int w1 = std::atoi(args[2].c_str()), w2 = std::atoi(args[3].c_str()), D = std::atoi(args[4].c_str());
    std::string out = std::to_string(n) + " " + std::to_string(q) + "\n";
    for (int line = 0; line < 2; line++) {
        for (int i = 1; i <= n; i++) out += gen() + (i == n ? "" : " ");
        out += "\n";
    }
    for (int i = 0; i < q; i++) {
        int l = rnd.next(1, n);
        int r = rnd.next(l, std::min(l + D, n));
        std::string x = gen();
        int t = rnd.next(1, w1 + w2);
        out += (t <= w1 ? "1 " : "2 ") + std::to_string(l) + " " + std::to_string(r) +
               (t <= w1 ? " " + x : "") + "\n";
    }
    return out;
}

TEST(SmoothqGen, OutputIsTheDrawsInTheirOrder) {
    const std::vector<std::vector<std::string>> cases = {
        {"5", "4", "1", "1", "2"},
        {"1", "6", "2", "3", "0"},
        {"30", "200", "3", "5", "7"},
        {"30", "100", "0", "4", "100"},  // type 2 only: x is drawn all the same
        {"12", "40", "1", "1", "3", "extra", ""},
        {"0", "0", "1", "1", "1"},
    };
    for (const auto& args : cases) {
        std::string label;
        for (auto& a : args) label += "[" + a + "]";
        SCOPED_TRACE(label);
        auto r = testing_support::runProgram("smoothq-gen", args);
        ASSERT_TRUE(r.status.ok()) << r.err;
        EXPECT_EQ(r.out, replay(args));
    }
}

}  // namespace
