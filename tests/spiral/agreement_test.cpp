// Every walk of up to 8 steps with lengths 1 to 4 (87381 walks): the exact solutions agree
// with the rule, and spiral-solution-b never accepts a walk that touches itself. The
// solutions run in-process (see in_process.h), one test per solution, so that the suite
// stays fast also under the sanitizers.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "in_process.h"
#include "walks.h"

namespace {

using spiral_in_process::run;

std::string describe(const std::vector<int>& len) {
    std::string s = "[";
    for (size_t i = 0; i < len.size(); i++) s += (i ? ", " : "") + std::to_string(len[i]);
    return s + "]";
}

// Calls visit(lengths, test text, whether the walk touches itself) for every walk of 0 to
// 8 steps with lengths 1 to 4; stops early when visit returns false. Returns the number
// of walks visited and of those that touch themselves.
std::pair<long, long> forEveryShortWalk(
    const std::function<bool(const std::vector<int>&, const std::string&, bool)>& visit) {
    long walks = 0, touching = 0;
    std::string input;
    for (int n = 0; n <= 8; n++) {
        std::vector<int> len(n, 1);
        while (true) {
            input = std::to_string(n) + "\n";
            for (int i = 0; i < n; i++) {
                if (i > 0) input += ' ';
                input += static_cast<char>('0' + len[i]);
            }
            input += '\n';
            const bool touches = spiral_walks::touchesItself(len);
            walks++;
            touching += touches;
            if (!visit(len, input, touches)) return {walks, touching};
            // The next walk of this count, the lengths counted like digits.
            int i = 0;
            while (i < n && len[i] == 4) len[i++] = 1;
            if (i == n) break;
            len[i]++;
        }
    }
    return {walks, touching};
}

TEST(SpiralAgreement, RuleCheckKnowsTheSmallCases) {
    struct Case {
        std::vector<int> len;
        bool touches;
    };
    const Case cases[] = {
        {{}, false},
        {{3}, false},
        {{1, 1, 1}, false},           // step 2 runs parallel to step 0, one unit away
        {{1, 1, 1, 1}, true},         // step 3 ends at the origin
        {{2, 1, 1, 1}, true},         // step 3 ends on step 0
        {{1, 1, 2, 1}, false},
        {{1, 1, 2, 1, 1}, true},      // steps 0 and 4 meet end to end on one line
        {{1, 1, 2, 2, 1, 1}, true},   // steps 0 and 5 meet
        {{1, 1, 3, 1, 1}, false},
        {{1, 2, 3, 4, 2, 1}, false},
        {{1, 1, 2, 2, 1, 5}, true},   // step 5 crosses step 2
        {{3, 1, 2, 1, 1}, true},      // step 4 lies on step 0, along its line
    };
    for (const Case& c : cases)
        EXPECT_EQ(spiral_walks::touchesItself(c.len), c.touches) << describe(c.len);

    auto [walks, touching] = forEveryShortWalk([](auto&, auto&, bool) { return true; });
    EXPECT_EQ(walks, 87381);  // 4^0 + 4^1 + ... + 4^8
    // Most short walks touch themselves, but enough do not for "YES" to be tested too.
    EXPECT_GT(walks - touching, 1000);
    EXPECT_GT(touching, walks / 2);
}

struct Exact {
    const char* name;
    spiral_in_process::Entry entry;
    bool lineEnd;
};

void PrintTo(const Exact& e, std::ostream* os) { *os << e.name; }

class ExactSolution : public ::testing::TestWithParam<Exact> {};

TEST_P(ExactSolution, FollowsTheRuleOnEveryShortWalk) {
    const Exact& e = GetParam();
    int failures = 0;
    forEveryShortWalk([&](const std::vector<int>& len, const std::string& input, bool touches) {
        auto got = run(e.entry, input);
        std::string want = touches ? "NO" : "YES";
        if (e.lineEnd) want += "\n";
        if (got.exitCode != 0 || got.out != want) {
            ADD_FAILURE() << e.name << " on " << describe(len) << ": got \"" << got.out << "\" exit "
                          << got.exitCode << ", want \"" << want << "\"";
            return ++failures < 20;
        }
        return true;
    });
}

INSTANTIATE_TEST_SUITE_P(Spiral, ExactSolution,
                         ::testing::Values(Exact{"spiral-solution", spiral_in_process::reference, true},
                                           Exact{"spiral-solution-slow", spiral_in_process::slow, true},
                                           Exact{"spiral-solution-segments", spiral_in_process::segments, false},
                                           Exact{"spiral-solution-d", spiral_in_process::ruleD, false}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             for (char& c : name)
                                 if (c == '-') c = '_';
                             return name;
                         });

TEST(SpiralAgreement, SolutionBNeverAcceptsAWalkThatTouchesItself) {
    int failures = 0;
    forEveryShortWalk([&](const std::vector<int>& len, const std::string& input, bool touches) {
        if (!touches) return true;
        auto got = run(spiral_in_process::ruleB, input);
        if (got.out != "NO\n") {
            ADD_FAILURE() << "spiral-solution-b accepts " << describe(len);
            return ++failures < 20;
        }
        return true;
    });
}

}  // namespace
