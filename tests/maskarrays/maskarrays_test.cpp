// maskarrays-gen: the layout, the caps on cases and values, the masks recovered from the
// values of every case, the order of the draws, the failing draw and the rejected inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "rnd_model.h"
#include "programs.h"

using testing_support::runProgram;

namespace {

const int64_t kAllBits = (1 << 30) - 1;
const int64_t kMaskCap = 1000000000;

using Cases = std::vector<std::vector<int64_t>>;

// Reads an unsigned decimal without leading zeros, ended by `end`; false on anything else.
bool readNumber(const std::string& text, size_t& pos, char end, int64_t& value) {
    size_t start = pos;
    value = 0;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && pos - start < 11)
        value = value * 10 + (text[pos++] - '0');
    bool ok = pos > start && (text[start] != '0' || pos == start + 1) && pos < text.size() && text[pos] == end;
    if (ok) pos++;
    return ok;
}

// Reads a whole test: the case count, then per case its length line and its values line
// (single spaces, no trailing space, an empty line for no values), and nothing after.
Cases parseTest(const std::string& text) {
    Cases cases;
    size_t pos = 0;
    int64_t count = 0;
    if (!readNumber(text, pos, '\n', count)) {
        ADD_FAILURE() << "bad first line";
        return cases;
    }
    for (int64_t c = 0; c < count; c++) {
        int64_t length = 0;
        if (!readNumber(text, pos, '\n', length)) {
            ADD_FAILURE() << "bad length line of case " << c + 1;
            return cases;
        }
        std::vector<int64_t> values(length);
        if (length == 0 && (pos >= text.size() || text[pos++] != '\n')) {
            ADD_FAILURE() << "case " << c + 1 << " has no empty values line";
            return cases;
        }
        for (int64_t k = 0; k < length; k++) {
            if (!readNumber(text, pos, k + 1 < length ? ' ' : '\n', values[k])) {
                ADD_FAILURE() << "bad value " << k + 1 << " of case " << c + 1;
                return cases;
            }
        }
        cases.push_back(std::move(values));
    }
    EXPECT_EQ(pos, text.size()) << "text after the last case";
    return cases;
}

// The masks of a case are its distinct non-zero values: at most group_count of them, each
// at most 10^9, no two sharing a bit, within bits 0 to 29, and all 30 bits when every
// mask occurs. Returns the number of cases in which every mask occurs.
int checkMasks(const Cases& cases, int groupCount) {
    int complete = 0;
    for (size_t c = 0; c < cases.size(); c++) {
        std::set<int64_t> masks;
        for (int64_t v : cases[c])
            if (v != 0) masks.insert(v);
        int64_t all = 0;
        for (int64_t m : masks) {
            EXPECT_LE(m, kMaskCap) << "case " << c + 1;
            EXPECT_EQ(all & m, 0) << "case " << c + 1 << ": mask " << m << " overlaps another";
            if (groupCount == 30) EXPECT_EQ(m & (m - 1), 0) << "case " << c + 1 << ": not a single bit";
            if (groupCount == 2) EXPECT_GE(m, kAllBits - kMaskCap) << "case " << c + 1;
            all |= m;
        }
        EXPECT_LE(static_cast<int>(masks.size()), groupCount) << "case " << c + 1;
        EXPECT_EQ(all & ~kAllBits, 0) << "case " << c + 1;
        if (static_cast<int>(masks.size()) == groupCount) {
            EXPECT_EQ(all, kAllBits) << "case " << c + 1;
            complete++;
        }
        if (::testing::Test::HasFailure()) break;
    }
    return complete;
}

// The whole generator followed draw by draw on the model stream.
std::string fromModel(const std::vector<std::string>& args) {
    // The arguments as atoi reads them (the rows keep them within int).
    int minLength = std::atoi(args[0].c_str()), maxLength = std::atoi(args[1].c_str());
    int groupCount = std::atoi(args[2].c_str());
    rnd_model::Random r(args);
    std::vector<std::vector<int>> tests;
    int total = 0;
    while (tests.size() < 10000 && total < 200000) {
        int left = 200000 - total;
        int length = static_cast<int>(r.next(std::min(minLength, left), std::min(maxLength, left)));
        total += length;
        std::vector<int> powers;
        for (int i = 0; i < 30; i++) powers.push_back(1 << i);
        std::vector<int> masks;
        for (bool placed = false; !placed;) {
            r.shuffle(powers);
            masks.assign(powers.begin(), powers.begin() + groupCount);
            placed = true;
            for (int j = groupCount; j < 30 && placed; j++) {
                std::vector<int> fit;
                for (int i = 0; i < groupCount; i++)
                    if (masks[i] + powers[j] <= kMaskCap) fit.push_back(i);
                placed = !fit.empty();
                if (placed) masks[fit[r.next(0, static_cast<int>(fit.size()) - 1)]] += powers[j];
            }
        }
        std::vector<int> values(length, 0);
        for (int& v : values)
            if (r.next(0, groupCount - 1) != 0) v = masks[r.next(0, groupCount - 1)];
        tests.push_back(values);
    }
    r.shuffle(tests);
    std::string out = std::to_string(tests.size()) + "\n";
    for (const auto& values : tests) {
        out += std::to_string(values.size()) + "\n";
        for (size_t k = 0; k < values.size(); k++) out += (k ? " " : "") + std::to_string(values[k]);
        out += "\n";
    }
    return out;
}

struct Row {
    std::vector<std::string> args;
    int cases;                          // expected case count, or -1 when it depends on the draws
    std::vector<int64_t> sortedLengths;  // expected lengths in ascending order, when fixed
    bool allMasksShow;                   // some case is long enough to show every mask
};

std::vector<int64_t> repeat(int count, int64_t length) { return std::vector<int64_t>(count, length); }

TEST(MaskArrays, CapsLengthsMasksAndDrawOrder) {
    const std::vector<Row> rows = {
        {{"20", "20", "2"}, 10000, repeat(10000, 20), true},      // both caps at once
        {{"1", "1", "30"}, 10000, repeat(10000, 1), false},       // case cap; single-bit masks
        {{"0", "0", "7"}, 10000, repeat(10000, 0), false},        // empty cases
        {{"100", "100", "5"}, 2000, repeat(2000, 100), true},     // value cap first
        {{"150000", "150000", "3"}, 2, {50000, 150000}, true},    // the second case clamps
        {{"300000", "250000", "4"}, 1, {200000}, true},           // both bounds clamp to the cap
        {{"1", "200000", "2"}, -1, {}, true},
        {{"3", "40", "29"}, -1, {}, false},
        {{"0", "12", "16", "unread"}, -1, {}, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.args[0] + " " + row.args[1] + " " + row.args[2]);
        auto r = runProgram("maskarrays-gen", row.args);
        ASSERT_TRUE(r.status.ok()) << r.status.describe() << " " << r.err;
        EXPECT_EQ(r.err, "");
        Cases cases = parseTest(r.out);
        ASSERT_FALSE(HasFailure());

        int minLength = std::stoi(row.args[0]), maxLength = std::stoi(row.args[1]);
        int groupCount = std::stoi(row.args[2]);
        std::vector<int64_t> lengths;
        for (const auto& c : cases) lengths.push_back(static_cast<int64_t>(c.size()));
        std::sort(lengths.begin(), lengths.end());
        int64_t total = 0;
        for (int64_t n : lengths) total += n;
        EXPECT_GE(cases.size(), 1u);
        EXPECT_LE(cases.size(), 10000u);
        EXPECT_LE(total, 200000);
        if (row.cases >= 0) {
            EXPECT_EQ(static_cast<int>(cases.size()), row.cases);
            EXPECT_EQ(lengths, row.sortedLengths);
        } else {
            // Lengths lie in the range, but for the one case that met the clamp, and the
            // values run out unless the case cap came first.
            EXPECT_TRUE(total == 200000 || cases.size() == 10000u);
            EXPECT_LE(lengths.back(), maxLength);
            EXPECT_LE(std::count_if(lengths.begin(), lengths.end(), [&](int64_t n) { return n < minLength; }), 1);
        }
        int complete = checkMasks(cases, groupCount);
        if (row.allMasksShow) EXPECT_GT(complete, 0);  // the union test did run
        EXPECT_TRUE(r.out == fromModel(row.args)) << "draws differ from the described order";
    }
}

TEST(MaskArrays, EmptyCasesAreALengthLineAndAnEmptyLine) {
    auto r = runProgram("maskarrays-gen", {"0", "0", "2"});
    ASSERT_TRUE(r.status.ok());
    std::string expected = "10000\n";
    for (int c = 0; c < 10000; c++) expected += "0\n\n";
    EXPECT_TRUE(r.out == expected);
}

TEST(MaskArrays, EmptyRangeFailsWithTheLibraryTextAndNoOutput) {
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"5", "3", "2"}, {"199999", "0", "30"}}) {
        auto r = runProgram("maskarrays-gen", args);
        EXPECT_TRUE(r.status.exited);
        EXPECT_EQ(r.status.exitCode, 3);
        EXPECT_EQ(r.err, "FAIL random_t::next(long long n): n must be positive\n");
        EXPECT_EQ(r.out, "");
    }
}

TEST(MaskArrays, SameCommandLineSameBytesAndUnreadArgumentsReseed) {
    auto first = runProgram("maskarrays-gen", {"7", "30", "4"});
    ASSERT_TRUE(first.status.ok());
    EXPECT_EQ(runProgram("maskarrays-gen", {"7", "30", "4"}).out, first.out);
    EXPECT_NE(runProgram("maskarrays-gen", {"7", "30", "4", "x"}).out, first.out);
    EXPECT_NE(runProgram("maskarrays-gen", {"07", "30", "4"}).out, first.out);  // same values, other seed
}

TEST(MaskArrays, RejectsArgumentsItCannotUse) {
    const struct {
        std::vector<std::string> args;
        const char* message;
    } rows[] = {
        {{}, "Expected three arguments: min_length max_length group_count"},
        {{"1", "2"}, "Expected three arguments: min_length max_length group_count"},
        // Outside int, where atoi is undefined: not truncated, refused.
        {{"1", "99999999999", "3"}, "max_length \"99999999999\" lies outside the int range"},
        {{"1", "2", "2147483648"}, "group_count \"2147483648\" lies outside the int range"},
        {{"4294967297", "2", "3"}, "min_length \"4294967297\" lies outside the int range"},
        {{"-2147483649", "2", "3"}, "min_length \"-2147483649\" lies outside the int range"},
        {{"1", "2", " 99999999999999999999x"}, "group_count \" 99999999999999999999x\" lies outside the int range"},
        // Negative lengths cannot size a case.
        {{"-1", "5", "2"}, "min_length and max_length must not be negative, found -1 and 5"},
        {{"1", "-5", "2"}, "min_length and max_length must not be negative, found 1 and -5"},
        {{"-2147483648", "0", "2"}, "min_length and max_length must not be negative, found -2147483648 and 0"},
        // A group count outside 2..30 never finishes sharing out the bits, or cannot size
        // the masks; atoi reads text without digits as 0.
        {{"1", "5", "1"}, "group_count must lie between 2 and 30, found 1"},
        {{"1", "5", "0"}, "group_count must lie between 2 and 30, found 0"},
        {{"1", "5", "x"}, "group_count must lie between 2 and 30, found 0"},
        {{"1", "5", "-3"}, "group_count must lie between 2 and 30, found -3"},
        {{"1", "5", "31"}, "group_count must lie between 2 and 30, found 31"},
        // Lengths that atoi reads as an empty range fail in the length draw.
        {{"1", "-", "3"}, "random_t::next(long long n): n must be positive"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing_support::describeArgs(row.args));
        auto r = runProgram("maskarrays-gen", row.args, "", 10);
        testing_support::expectRefusal(r, 3, std::string("FAIL ") + row.message + "\n");
    }
}

TEST(MaskArrays, ConvertsArgumentsAsAtoiDoes) {
    // Leading white space and a sign, then the longest decimal prefix; text without digits
    // reads as 0. Every byte of the arguments still seeds the draws.
    const std::vector<std::vector<std::string>> rows = {
        {"5x", "10", "3"},                       // 5 10 3
        {" 5", "10", "3"},                       // 5 10 3
        {"abc", "10", "3"},                      // 0 10 3: cases of 0 to 10 values
        {"10", "20", "5\xc3\xa9"},               // 10 20 5 (the third argument is "5é")
        {"+3", "0004", "02"},                    // 3 4 2
        {"\t7", "8.9", "4 groups"},              // 7 8 4
        {"-0", "", "2"},                         // 0 0 2: empty cases
        {"2147483647", "2147483647", "30"},      // both lengths clamp to the cap
    };
    for (const auto& args : rows) {
        SCOPED_TRACE(testing_support::describeArgs(args));
        auto r = runProgram("maskarrays-gen", args);
        ASSERT_TRUE(r.status.ok()) << r.status.describe() << " " << r.err;
        EXPECT_EQ(r.err, "");
        Cases cases = parseTest(r.out);
        ASSERT_FALSE(HasFailure());
        for (const auto& c : cases) EXPECT_LE(static_cast<int>(c.size()), std::atoi(args[1].c_str()));
        checkMasks(cases, std::atoi(args[2].c_str()));
        EXPECT_TRUE(r.out == fromModel(args)) << "draws differ from the described order";
    }
    // The same values from other bytes give another test.
    EXPECT_NE(runProgram("maskarrays-gen", {"5x", "10", "3"}).out,
              runProgram("maskarrays-gen", {"5", "10", "3"}).out);
}

}  // namespace
