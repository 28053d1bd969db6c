// window-gen: one fixed maximal test whatever the command line, and the answers of the
// four solutions on it.
#include <gtest/gtest.h>

#include <array>

#include "window_support.h"

namespace {

using testing_support::runProgram;
using namespace window_test;

TEST(WindowGen, SameTestForEveryCommandLine) {
    std::vector<std::string> many;
    for (int i = 0; i < 300; i++) many.push_back(std::to_string(i * 7919));
    const std::vector<std::vector<std::string>> commandLines = {
        {},
        {"100"},
        {"1", "2", "3"},
        {"", "-5", "abc", "\xff\x80", std::string(5000, 'z')},
        many,
    };
    const std::string want = maximalTest();
    for (const auto& args : commandLines) {
        SCOPED_TRACE(std::to_string(args.size()) + " arguments");
        auto r = runProgram("window-gen", args, "ignored standard input\n");
        EXPECT_TRUE(r.status.ok()) << r.status.describe() << "\n" << r.err;
        EXPECT_EQ(r.err, "");
        EXPECT_EQ(r.out.size(), 1100030u);
        EXPECT_TRUE(r.out == want) << "the test differs from the maximal test";
    }
}

// The values add up to exactly w: only the solution that counts equality answers (1).
TEST(WindowGen, AnswersOfEverySolution) {
    auto gen = runProgram("window-gen");
    ASSERT_TRUE(gen.status.ok()) << gen.status.describe();
    const std::array<const char*, 4> want = {"0", "0", "1", "0"};
    for (size_t s = 0; s < kSolutions.size(); s++) {
        SCOPED_TRACE(kSolutions[s]);
        expectAnswer(runProgram(kSolutions[s], {}, gen.out), want[s]);
    }
}

}  // namespace
