// runs-gen: its strings byte for byte from the predicted random stream, the shape of every
// string, the arguments it refuses, and runs-solution's answers on its tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "programs.h"
#include "rnd_model.h"

using testing_support::runProgram;

namespace {

// The test runs-gen writes for these arguments, drawn from the model of its random source.
std::string predicted(const std::vector<std::string>& args, int maxTests) {
    // The model is seeded from the whole argument list, so the {"7", "extra"} and {" 3"} cases
    // below check that arguments beyond the count, and the exact characters of the count, take
    // part in the seed.
    rnd_model::Random r(args);
    std::vector<std::string> tests;
    // rest is the character budget over all strings, length the size of the next string and cap
    // the largest run it may hold; the first string has 100000 characters, all in runs of 1.
    int rest = 200000, length = 100000, cap = 1;
    while (maxTests > 0) {
        char c = static_cast<char>('0' + r.next(0, 1));
        // After six strings (100000 + 50000 + 25000 + 12500 + 6250 + 3125 = 196875) rest is 3125,
        // so the seventh string also has 3125 characters and rest reaches 0; at most seven strings
        // come out whatever maxTests is.
        length = std::min(length, rest);
        std::string s;
        while (static_cast<int>(s.size()) < length) {
            // Each run length is drawn from 1 to the smaller of the characters still missing and
            // cap, so no run passes cap and the string ends exactly at length.
            int k = static_cast<int>(r.next(1, std::min<long long>(length - s.size(), cap)));
            s.append(k, c);
            // Runs alternate characters, so two drawn runs never merge and the longest run is the
            // largest drawn k.
            c = c == '0' ? '1' : '0';
        }
        tests.push_back(s);
        rest -= length;
        // 6250 halves to 3125, but 3125 is odd and stays, which gives the two strings of equal
        // length.
        if (length % 2 == 0) length /= 2;
        cap *= 2;
        // maxTests of 0 or less skips the loop, leaving the single line "0".
        if (static_cast<int>(tests.size()) >= maxTests || rest <= 0) break;
    }
    // The shuffle is drawn only after every string, so the file order differs from the order of
    // drawing; the length test therefore sorts before comparing.
    r.shuffle(tests);
    std::string text = std::to_string(tests.size()) + "\n";
    for (const auto& s : tests) text += std::to_string(s.size()) + "\n" + s + "\n";
    return text;
}

struct Parsed {
    std::vector<int> lengths;
    std::vector<std::string> strings;
};

Parsed parse(const std::string& text) {
    Parsed p;
    size_t pos = 0;
    auto line = [&] {
        size_t end = text.find('\n', pos);
        EXPECT_NE(end, std::string::npos);
        std::string l = text.substr(pos, end - pos);
        pos = end + 1;
        return l;
    };
    int t = std::stoi(line());
    for (int i = 0; i < t; i++) {
        p.lengths.push_back(std::stoi(line()));
        p.strings.push_back(line());
    }
    // Every byte must be consumed, so trailing text after the last string fails.
    EXPECT_EQ(pos, text.size());
    return p;
}

// Walks maximal blocks of equal characters, j stopping at the first differing one where the next
// block starts; "0011100" gives 3, an empty string 0.
int longestRun(const std::string& s) {
    int best = 0;
    for (size_t i = 0, j; i < s.size(); i = j) {
        for (j = i; j < s.size() && s[j] == s[i]; j++) {
        }
        best = std::max(best, static_cast<int>(j - i));
    }
    return best;
}

// The largest run length each string length may have: the cap doubles as the length halves;
// the two strings of length 3125 get the caps 32 and 64.
int capFor(int length) {
    switch (length) {
        case 100000: return 1;
        case 50000: return 2;
        case 25000: return 4;
        case 12500: return 8;
        case 6250: return 16;
        // After the shuffle the two 3125 strings cannot be told apart, so each is held to the
        // looser 64 and the within32 count checks that at least one keeps 32.
        case 3125: return 64;
        // Any other length gets 0, so a nonempty string of an unexpected length fails the run
        // check.
        default: return 0;
    }
}

TEST(RunsGen, StringsMatchThePredictedDraws) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"1"}, {"3"}, {"7"}, {"100"}, {"7", "extra"}, {" 3"}, {"2147483647"}}) {
        auto r = runProgram("runs-gen", args);
        ASSERT_TRUE(r.status.ok()) << args[0] << ": " << r.err;
        EXPECT_EQ(r.out, predicted(args, std::stoi(args[0]))) << args[0];
        EXPECT_EQ(r.err, "");
    }
}

TEST(RunsGen, LengthsAndRunCaps) {
    const struct {
        const char* arg;
        std::vector<int> lengths;  // sorted, decreasing
    } cases[] = {
        {"1", {100000}},
        {"3", {100000, 50000, 25000}},
        {"7", {100000, 50000, 25000, 12500, 6250, 3125, 3125}},
        {"100", {100000, 50000, 25000, 12500, 6250, 3125, 3125}},
        {"0", {}},
        {"-3", {}},
        {"abc", {}},
        {"2x", {100000, 50000}},
        // atoi: leading white space and a sign, the longest decimal prefix.
        {" \t+2", {100000, 50000}},
        {"2147483647", {100000, 50000, 25000, 12500, 6250, 3125, 3125}},
        {"-2147483648", {}},
    };
    for (const auto& c : cases) {
        auto r = runProgram("runs-gen", {c.arg});
        ASSERT_TRUE(r.status.ok()) << c.arg;
        Parsed p = parse(r.out);
        std::vector<int> sorted = p.lengths;
        // Reverse iterators make the sort decreasing, the order of the table.
        std::sort(sorted.rbegin(), sorted.rend());
        EXPECT_EQ(sorted, c.lengths) << c.arg;
        int within32 = 0;
        for (size_t i = 0; i < p.strings.size(); i++) {
            const std::string& s = p.strings[i];
            EXPECT_EQ(static_cast<int>(s.size()), p.lengths[i]);
            EXPECT_EQ(s.find_first_not_of("01"), std::string::npos);
            EXPECT_LE(longestRun(s), capFor(p.lengths[i])) << c.arg << " length " << s.size();
            // The comparison adds 1 or 0.
            within32 += s.size() == 3125 && longestRun(s) <= 32;
        }
        if (std::count(p.lengths.begin(), p.lengths.end(), 3125) == 2) EXPECT_GE(within32, 1);
    }
    // The first string alternates strictly.
    Parsed one = parse(runProgram("runs-gen", {"1"}).out);
    // Cap 1 on the 100000 string leaves only runs of one character.
    EXPECT_EQ(longestRun(one.strings[0]), 1);
}

TEST(RunsGen, RefusesArgumentsThroughTheLibrarysFail) {
    // A value outside int, where atoi is undefined, is refused, not truncated by the C
    // library (4294967297 would otherwise read as 1).
    const struct {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{}, "expected the most strings to write, maxTests, as the first argument"},
        {{"4294967297"}, "maxTests \"4294967297\" lies outside the int range"},
        {{"2147483648"}, "maxTests \"2147483648\" lies outside the int range"},
        {{"-2147483649x"}, "maxTests \"-2147483649x\" lies outside the int range"},
        {{"99999999999999999999999"}, "maxTests \"99999999999999999999999\" lies outside the int range"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing_support::describeArgs(row.args));
        testing_support::expectRefusal(runProgram("runs-gen", row.args), 3,
                                       std::string("FAIL ") + row.message + "\n");
    }
}

TEST(RunsGen, SolutionAnswersItsTests) {
    for (const char* arg : {"1", "7"}) {
        auto test = runProgram("runs-gen", {arg});
        ASSERT_TRUE(test.status.ok());
        std::string expected;
        for (const auto& s : parse(test.out).strings) {
            int boundaries = 0;
            // boundaries counts adjacent differing pairs, one less than the number of runs.
            for (size_t p = 0; p + 1 < s.size(); p++) boundaries += s[p] != s[p + 1];
            // "0110" has 2 boundaries and starts with '0', giving 1; "1010" has 3 and starts with
            // '1', giving 3; a single '0' gives max(-1, 0) = 0.
            expected += std::to_string(s[0] == '0' ? std::max(boundaries - 1, 0) : boundaries) + "\n";
        }
        // The generator's output is fed to runs-solution on standard input.
        auto answer = runProgram("runs-solution", {}, test.out);
        EXPECT_TRUE(answer.status.ok());
        EXPECT_EQ(answer.out, expected) << arg;
    }
}

}  // namespace
