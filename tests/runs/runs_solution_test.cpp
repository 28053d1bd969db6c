// runs-solution: one answer line per string, and its handling of files it cannot take.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "programs.h"

using testing_support::runProgram;

namespace {

std::string fileOf(const std::vector<std::string>& strings) {
    std::string text = std::to_string(strings.size()) + "\n";
    for (const auto& s : strings) text += std::to_string(s.size()) + "\n" + s + "\n";
    return text;
}

std::string alternating(size_t length, char first) {
    std::string s(length, first);
    for (size_t i = 1; i < length; i += 2) s[i] = first == '0' ? '1' : '0';
    return s;
}

TEST(RunsSolution, AnswersEveryStringOnItsOwnLine) {
    const std::vector<std::pair<std::string, int>> cases = {
        {"0", 0},    {"1", 0},    {"10", 1},   {"01", 0},   {"0101", 2}, {"1010", 3},
        {"0110", 1}, {"1001", 2}, {"0000", 0}, {"1111", 0}, {"101", 2},  {"0011100", 1},
    };
    std::vector<std::string> strings;
    std::string expected;
    for (const auto& c : cases) {
        strings.push_back(c.first);
        expected += std::to_string(c.second) + "\n";
    }
    auto r = runProgram("runs-solution", {}, fileOf(strings));
    ASSERT_TRUE(r.status.ok()) << r.err;
    EXPECT_EQ(r.out, expected);
    EXPECT_EQ(r.err, "");
}

TEST(RunsSolution, ExampleFileAndZeroStrings) {
    auto r = runProgram("runs-solution", {}, "2\n4\n0110\n3\n101\n");
    EXPECT_TRUE(r.status.ok());
    EXPECT_EQ(r.out, "1\n2\n");
    r = runProgram("runs-solution", {}, "0\n");
    EXPECT_TRUE(r.status.ok());
    EXPECT_EQ(r.out, "");
}

TEST(RunsSolution, StrictlyAlternatingLongStrings) {
    auto r = runProgram("runs-solution", {},
                        fileOf({alternating(100000, '1'), alternating(100000, '0')}));
    ASSERT_TRUE(r.status.ok()) << r.err;
    EXPECT_EQ(r.out, "99999\n99998\n");
}

TEST(RunsSolution, CountsOnlyTheGivenLengthOfALongerWord) {
    // Fields may be separated by any white space; the count stops after n characters.
    auto r = runProgram("runs-solution", {}, "2 2 0101   3\t1000111\n");
    EXPECT_TRUE(r.status.ok());
    EXPECT_EQ(r.out, "0\n1\n");
}

TEST(RunsSolution, MalformedFilesEndWithAMessage) {
    const std::string count = "runs-solution: expected a non-negative number of strings\n";
    const std::string ended = "runs-solution: input ended before every string was read\n";
    const std::string badLength = "runs-solution: a string's length cannot be read as an int\n";
    const std::string shorter = "runs-solution: a string is shorter than its length\n";
    struct Case {
        std::string input, answersBefore, message;
    };
    const std::vector<Case> cases = {
        {"-1\n", "", count},
        {"", "", count},
        {"x\n", "", count},
        {"1\n5\n0101\n", "", shorter},
        {"3\n2\n01\n1\n1\n", "0\n0\n", ended},   // the file ends after two strings
        {"2\n1\n1", "0\n", ended},                  // ... with no line end after the last
        {"2147483647\n1\n1\n", "0\n", ended},      // a huge count with one string
        {"1\n5\n", "", ended},                      // a length with no string after it
        {"2\n2\n10\nz\n1\n", "1\n", badLength},    // letters where a length belongs
        {"1\n99999999999 abc\n", "", badLength},    // a length beyond int
        {"1\n-2147483649 abc\n", "", badLength},
        {"1\n99999999999", "", badLength},           // ... at the very end of the input
    };
    for (const auto& c : cases) {
        auto r = runProgram("runs-solution", {}, c.input, 10);
        EXPECT_TRUE(r.status.exited) << c.input;
        EXPECT_EQ(r.status.exitCode, 1) << c.input;
        EXPECT_EQ(r.out, c.answersBefore) << c.input;
        EXPECT_EQ(r.err, c.message) << c.input;
    }
}

}  // namespace
