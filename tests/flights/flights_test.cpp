// flights-gen driven as a program: the layout and ranges of its listings, the arguments it
// takes, draws or refuses, and that one command line always gives the same bytes.
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

#include "programs.h"

using testing_support::runProgram;
using testing_support::splitLines;

namespace {

// What check() gathers: the counts from the first line, the shift from standard error, the
// departure day of each direction (0 until that direction's first valid flight line), the codes of
// all flights, and the value given for each code on the trailing lines.
struct Listing {
    int outbound = 0, returns = 0, shift = 0;
    int outboundDay = 0, returnDay = 0;
    std::set<std::string> usedCodes;
    std::map<std::string, int> values;
};

// Checks a whole listing and its line on standard error; returns what it found.
Listing check(const std::string& out, const std::string& err) {
    static const std::regex countsLine("([1-9][0-9]*) ([1-9][0-9]*)");
    // Captures: 1 code, 2 number, 3 to 5 departure day, hour and minute, 6 to 8 arrival day, hour
    // and minute, 9 and 10 duration hours and minutes, 11 the final number; the month and year are
    // fixed in the pattern.
    static const std::regex flightLine(
        "([A-Za-z0-9]{2})([0-9]{4}) 2022\\.11\\.([0-9]{2}) ([0-9]{2}):([0-9]{2}) "
        "2022\\.11\\.([0-9]{2}) ([0-9]{2}):([0-9]{2}) ([0-9]{2}):([0-9]{2}) (0|[1-9][0-9]*)");
    static const std::regex valueLine("([A-Za-z0-9]{2}) (0|[1-9][0-9]*)");
    static const std::regex shiftLine("(-?[0-9]+)\n");
    Listing listing;
    std::smatch m;
    // regex_match needs the whole of standard error to match, so it must be exactly one integer
    // and one line end, with nothing else.
    if (!std::regex_match(err, m, shiftLine)) {
        ADD_FAILURE() << "standard error: \"" << err << "\"";
        return listing;
    }
    listing.shift = std::stoi(m[1]);
    // Together these allow only whole hours from -180 to 360 minutes, e.g. -120 or 300, but not
    // 90.
    EXPECT_EQ(listing.shift % 60, 0);
    EXPECT_GE(listing.shift, -180);
    EXPECT_LE(listing.shift, 360);

    std::vector<std::string> lines = splitLines(out);
    if (lines.empty() || !std::regex_match(lines[0], m, countsLine)) {
        ADD_FAILURE() << "counts line missing";
        return listing;
    }
    listing.outbound = std::stoi(m[1]);
    listing.returns = std::stoi(m[2]);
    EXPECT_LE(listing.outbound, 1000);
    EXPECT_LE(listing.returns, 1000);
    size_t flights = listing.outbound + listing.returns;
    // Stops before indexing past the end, e.g. counts "3 700" need at least 704 lines.
    if (lines.size() < 1 + flights) {
        ADD_FAILURE() << "only " << lines.size() << " lines";
        return listing;
    }
    std::set<int> numbers;
    for (size_t i = 1; i <= flights; i++) {
        if (!std::regex_match(lines[i], m, flightLine)) {
            ADD_FAILURE() << "flight line \"" << lines[i] << "\"";
            continue;
        }
        auto at = [&](int k) { return std::stoi(m[k]); };
        bool outbound = i <= (size_t)listing.outbound;
        int& day = outbound ? listing.outboundDay : listing.returnDay;
        // The first valid line of a direction fixes its day, and every later line of that
        // direction must repeat it.
        if (day == 0) day = at(3);
        EXPECT_EQ(at(3), day) << lines[i];  // one departure day per direction
        listing.usedCodes.insert(m[1]);
        // Numbers must be unique over both directions together, not just within one code.
        EXPECT_TRUE(numbers.insert(at(2)).second) << "repeated number: " << lines[i];
        EXPECT_GE(at(2), 1);
        EXPECT_LT(at(4), 24);
        EXPECT_LT(at(5), 60);
        EXPECT_LT(at(7), 24);
        EXPECT_LT(at(8), 60);
        EXPECT_LT(at(10), 60);
        // Minutes from the start of the month: day 05 at 10:30 gives 5*1440 + 630 = 7830.
        int departure = at(3) * 1440 + at(4) * 60 + at(5);
        int arrival = at(6) * 1440 + at(7) * 60 + at(8);
        int duration = at(9) * 60 + at(10);
        EXPECT_GE(duration, 30);
        EXPECT_LE(duration, 1439);
        EXPECT_LE(std::stoll(m[11]), 100000);
        // The shift is added going out and subtracted coming back. With shift 120, departure 7830
        // and duration 02:15 (135), arrival must be 8085, which is day 05 at 14:45.
        EXPECT_EQ(arrival, departure + duration + (outbound ? listing.shift : -listing.shift)) << lines[i];
    }
    EXPECT_GE(listing.outboundDay, 1);
    EXPECT_LE(listing.outboundDay, 5);
    // A return day at least three days after the outbound day. If no line of a direction parsed,
    // its day stays 0 and these checks fail.
    EXPECT_GE(listing.returnDay, listing.outboundDay + 3);
    EXPECT_LE(listing.returnDay, 8);
    // Every line after the flights is a value line: its code must belong to some flight, appear
    // only once, and have a value of at most 100.
    for (size_t i = 1 + flights; i < lines.size(); i++) {
        if (!std::regex_match(lines[i], m, valueLine)) {
            ADD_FAILURE() << "value line \"" << lines[i] << "\"";
            continue;
        }
        EXPECT_TRUE(listing.usedCodes.count(m[1])) << "code of no flight: " << lines[i];
        EXPECT_TRUE(listing.values.emplace(m[1], std::stoi(m[2])).second) << "repeated: " << lines[i];
        EXPECT_LE(std::stoi(m[2]), 100);
    }
    return listing;
}

TEST(FlightsGen, ListingsHoldTogether) {
    // Counts and shifts of several runs, so that the checks meet varied listings.
    const std::vector<std::vector<std::string>> cases = {
        {"1000", "1000"}, {"1", "1"}, {"3", "700"}, {}, {"1"}, {"2", "2", "a"}, {"2", "2", "b"},
    };
    // Gathered over all runs, because a single run shows only one shift.
    std::set<int> shifts;
    size_t valueLines = 0;
    for (const auto& args : cases) {
        SCOPED_TRACE(testing_support::describeArgs(args));
        auto r = runProgram("flights-gen", args);
        ASSERT_TRUE(r.status.ok()) << r.status.describe() << r.err;
        Listing listing = check(r.out, r.err);
        shifts.insert(listing.shift);
        valueLines += listing.values.size();
        if (args.size() >= 2) {
            EXPECT_EQ(listing.outbound, std::stoi(args[0]));
            EXPECT_EQ(listing.returns, std::stoi(args[1]));
        }
        if (args == std::vector<std::string>{"1000", "1000"}) {
            // 2000 flights share codes: value lines for a random part of them.
            EXPECT_LT(listing.usedCodes.size(), 2000u);
            EXPECT_GT(listing.usedCodes.size(), 1000u);
        }
    }
    // At least two distinct shifts across the seven runs shows the shift is drawn, not fixed.
    EXPECT_GT(shifts.size(), 1u);
    EXPECT_GT(valueLines, 0u);
}

TEST(FlightsGen, CountArguments) {
    struct Case {
        std::vector<std::string> args;
        int outbound, returns;  // 0: drawn
    };
    // A leading integer is taken even with trailing text ("12abc" gives 12, " 7" gives 7), while
    // values outside 1 to 1000, such as "1001", "-3" or "-0", are replaced by a drawn count.
    const Case cases[] = {
        {{}, 0, 0},          {{"5"}, 5, 0},        {{"0", "5"}, 0, 5}, {{"1000", "1000"}, 1000, 1000},
        {{"1001"}, 0, 0},    {{"-3"}, 0, 0},       {{"12abc"}, 12, 0}, {{" 7"}, 7, 0},
        {{"7", "-0"}, 7, 0}, {{"7", "1001"}, 7, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing_support::describeArgs(c.args));
        auto r = runProgram("flights-gen", c.args);
        ASSERT_TRUE(r.status.ok()) << r.status.describe() << r.err;
        Listing listing = check(r.out, r.err);
        if (c.outbound) EXPECT_EQ(listing.outbound, c.outbound);
        if (c.returns) EXPECT_EQ(listing.returns, c.returns);
        // A drawn count is one from 1 to 1000 (check() bounds it), never the argument.
        if (!c.outbound && !c.args.empty()) EXPECT_NE(std::to_string(listing.outbound), c.args[0]);
        if (!c.returns && c.args.size() > 1) EXPECT_NE(std::to_string(listing.returns), c.args[1]);
    }
}

// Equal command lines give equal standard output and standard error. A third argument keeps the
// counts but changes the listing, so it must feed the draws.
TEST(FlightsGen, SameCommandLineSameBytesAndEveryArgumentCounts) {
    auto a = runProgram("flights-gen", {"30", "40"});
    auto b = runProgram("flights-gen", {"30", "40"});
    auto c = runProgram("flights-gen", {"30", "40", "x"});
    ASSERT_TRUE(a.status.ok() && b.status.ok() && c.status.ok());
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
    EXPECT_EQ(splitLines(c.out)[0], "30 40");
    EXPECT_NE(a.out, c.out);
}

// Arguments with no int value end with exit code 3, a FAIL line and no listing.
TEST(FlightsGen, UnconvertibleCountsEndWithAMessageAndNoListing) {
    const std::vector<std::vector<std::string>> cases = {
        {"abc"}, {""}, {"-"}, {"99999999999"}, {"-99999999999"}, {"5", "x"}, {"0", "2147483648"},
    };
    for (const auto& args : cases) {
        SCOPED_TRACE(testing_support::describeArgs(args));
        // With two arguments the first is always valid, so the message names the second;
        // "2147483648" is one past the int maximum.
        std::string name = args.size() == 1 ? "outbound_count" : "return_count";
        testing_support::expectRefusal(
            runProgram("flights-gen", args), 3,
            "FAIL " + name + " \"" + args.back() + "\" is not a decimal integer within the int range\n");
    }
}

}  // namespace
