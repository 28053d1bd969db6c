// flights-gen's functions called in-process with draws the test chooses (scripted rnd):
// exact flight lines, the order and kind of every draw, and what main does with them.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "testlib.h"

// flights-gen's entry point and three of its helpers, linked into this test binary so the tests
// call them directly, with rnd scripted by the test's testlib.h.
int flights_gen_main(int argc, char* argv[]);
void generate_flyghts(int day, int shift, int count, std::vector<int>& flight_numbers,
                      const std::vector<std::string>& airline_codes, std::set<std::string>& used_codes);
std::pair<int, int> daytime_timestamp_split(int a);
std::pair<int, int> time_timestamp_split(int a);

namespace {

using Calls = std::vector<std::string>;

// Sends standard output and standard error (C streams and the stream objects) to files
// until finish(); restores them also when a call throws.
class Capture {
public:
    // Flushes first so that anything already buffered goes to the real streams, not into the
    // capture; then, for i = 0 and 1, it saves descriptor i + 1 (standard output, standard error)
    // and points it at a temporary file.
    Capture() {
        std::cout.flush();
        std::fflush(stdout);
        std::fflush(stderr);
        for (int i = 0; i < 2; i++) {
            files_[i] = std::tmpfile();
            saved_[i] = dup(i + 1);
            dup2(fileno(files_[i]), i + 1);
        }
    }
    // Runs restore() when a test leaves early, for instance when a ScriptedQuit propagates, so
    // later tests write to the real streams again.
    ~Capture() { restore(); }
    // What was written to standard output and to standard error.
    std::pair<std::string, std::string> finish() {
        // restore() flushes before the descriptors are put back, so the files hold every byte
        // written; the rewind is needed because each file's position is still at its end.
        restore();
        std::string text[2];
        for (int i = 0; i < 2; i++) {
            std::rewind(files_[i]);
            char buffer[4096];
            size_t got;
            while ((got = std::fread(buffer, 1, sizeof buffer, files_[i])) > 0) text[i].append(buffer, got);
        }
        return {text[0], text[1]};
    }

private:
    void restore() {
        // finish() and the destructor both call this; the flag keeps the saved descriptors from
        // being duplicated and closed twice.
        if (restored_) return;
        restored_ = true;
        std::cout.flush();
        std::fflush(stdout);
        std::fflush(stderr);
        for (int i = 0; i < 2; i++) {
            dup2(saved_[i], i + 1);
            close(saved_[i]);
        }
    }
    // Index 0 is standard output, index 1 standard error, in both arrays.
    FILE* files_[2] = {nullptr, nullptr};
    int saved_[2] = {-1, -1};
    bool restored_ = false;
};

// The draws each flight makes after its code is picked: minute of the day, duration of at least 30
// minutes, price.
const Calls kFlightDraws = {"next(0,1439)", "next(30,1439)", "next(0,100000)"};

// Times are day-relative minutes; the zone shift moves only the arrival. For "b2": day 2, minute
// 600 is 10:00, plus 30 minutes gives 10:30, and a shift of -120 gives 08:30. For "aZ", 00:00 +
// 00:30 - 3:00 lands before day 1 and prints as day 00 rather than rolling into the previous
// month.
TEST(GenerateFlyghts, WritesExactFlightLinesForChosenDraws) {
    struct Example {
        std::string code;
        int number, day, minute, duration, price, shift;
        std::string line;
    };
    const Example examples[] = {
        {"aZ", 7, 1, 0, 30, 0, -180, "aZ0007 2022.11.01 00:00 2022.11.00 21:30 00:30 0\n"},
        {"Q7", 9999, 5, 1439, 1439, 100000, 360, "Q79999 2022.11.05 23:59 2022.11.07 05:58 23:59 100000\n"},
        {"0A", 42, 8, 1439, 1439, 5, 180, "0A0042 2022.11.08 23:59 2022.11.10 02:58 23:59 5\n"},
        {"b2", 100, 2, 600, 30, 77, -120, "b20100 2022.11.02 10:00 2022.11.02 08:30 00:30 77\n"},
    };
    for (const auto& e : examples) {
        SCOPED_TRACE(e.line);
        rnd.reset();
        // The code is picked from among others, by its index.
        const std::vector<std::string> codes = {"00", e.code, "zz"};
        // The leading 1 answers any(3) and picks e.code, the middle entry.
        rnd.numbers = {1, e.minute, e.duration, e.price};
        std::vector<int> numbers = {e.number};
        std::set<std::string> used;
        Capture capture;
        generate_flyghts(e.day, e.shift, 1, numbers, codes, used);
        auto [out, err] = capture.finish();
        EXPECT_EQ(out, e.line);
        EXPECT_EQ(err, "");
        Calls expected = {"any(3)"};
        expected.insert(expected.end(), kFlightDraws.begin(), kFlightDraws.end());
        EXPECT_EQ(rnd.calls, expected);
        EXPECT_TRUE(numbers.empty());
        EXPECT_EQ(used, std::set<std::string>{e.code});
    }
}

TEST(GenerateFlyghts, TakesNumbersFromTheBackAndRecordsEachCodeOnce) {
    rnd.reset();
    const std::vector<std::string> codes = {"AA", "BB"};
    // Four draws per flight: code index, minute, duration, price. Numbers are taken from the back,
    // 14 then 13 then 12, and 11 is left. The third flight leaves at 02:00, and 1439 minutes later
    // it arrives at 01:59 the next day.
    rnd.numbers = {1, 0, 30, 1, /**/ 1, 60, 90, 2, /**/ 0, 120, 1439, 3};
    std::vector<int> numbers = {11, 12, 13, 14};
    std::set<std::string> used = {"ZZ"};
    Capture capture;
    generate_flyghts(3, 0, 3, numbers, codes, used);
    auto [out, err] = capture.finish();
    EXPECT_EQ(out,
              "BB0014 2022.11.03 00:00 2022.11.03 00:30 00:30 1\n"
              "BB0013 2022.11.03 01:00 2022.11.03 02:30 01:30 2\n"
              "AA0012 2022.11.03 02:00 2022.11.04 01:59 23:59 3\n");
    EXPECT_EQ(numbers, std::vector<int>{11});
    EXPECT_EQ(used, (std::set<std::string>{"AA", "BB", "ZZ"}));
    EXPECT_EQ(rnd.calls.size(), 12u);
}

TEST(GenerateFlyghts, NoFlightsMeansNoDrawsAndNoChanges) {
    // A zero or negative count returns before any draw, check or change.
    for (int count : {0, -1, -1000}) {
        rnd.reset();
        std::vector<int> numbers = {5};
        std::set<std::string> used = {"AB"};
        Capture capture;
        generate_flyghts(1, 60, count, numbers, {"CD"}, used);
        auto [out, err] = capture.finish();
        EXPECT_EQ(out, "");
        EXPECT_TRUE(rnd.calls.empty());
        EXPECT_EQ(numbers, std::vector<int>{5});
        EXPECT_EQ(used, std::set<std::string>{"AB"});
    }
}

TEST(GenerateFlyghts, TooFewFlightNumbersEndTheRunBeforeAnyFlight) {
    rnd.reset();
    std::vector<int> numbers = {5, 6};
    std::set<std::string> used;
    Capture capture;
    try {
        // The count is checked against the available numbers before any draw. The scripted quit
        // surfaces here as a ScriptedQuit, not as an exit.
        generate_flyghts(1, 0, 3, numbers, {"CD"}, used);
        ADD_FAILURE() << "no failure";
    } catch (const ScriptedQuit& quit) {
        EXPECT_EQ(quit.result, _fail);
        EXPECT_EQ(quit.message, "generate_flyghts: 3 flights but only 2 flight numbers");
    }
    auto [out, err] = capture.finish();
    EXPECT_EQ(out, "");
    EXPECT_TRUE(rnd.calls.empty());
    EXPECT_EQ(numbers, (std::vector<int>{5, 6}));
}

TEST(TimestampSplits, DayMinuteAndHourMinute) {
    EXPECT_EQ(daytime_timestamp_split(0), std::make_pair(0, 0));
    EXPECT_EQ(daytime_timestamp_split(1439), std::make_pair(0, 1439));
    EXPECT_EQ(daytime_timestamp_split(1440), std::make_pair(1, 0));
    // 14578 = 10 * 1440 + 178.
    EXPECT_EQ(daytime_timestamp_split(14578), std::make_pair(10, 178));
    EXPECT_EQ(time_timestamp_split(0), std::make_pair(0, 0));
    EXPECT_EQ(time_timestamp_split(59), std::make_pair(0, 59));
    EXPECT_EQ(time_timestamp_split(1439), std::make_pair(23, 59));
}

struct MainRun {
    std::string out, err;
    Calls calls;
};

// argv[0] is prepended as a real run would have it. &a[0] gives writable char pointers into args,
// which lives until the call returns.
MainRun runMain(std::vector<std::string> args) {
    args.insert(args.begin(), "flights-gen");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(&a[0]);
    Capture capture;
    EXPECT_EQ(flights_gen_main((int)argv.size(), argv.data()), 0);
    auto [out, err] = capture.finish();
    return {out, err, rnd.calls};
}

Calls repeat(const std::string& call, int times) {
    return Calls(times, call);
}

Calls concat(std::initializer_list<Calls> parts) {
    Calls all;
    for (auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The log entry for each drawn two-character code.
const std::string kPattern = "pattern([A-Za-z0-9]{2})";

TEST(FlightsGenMain, EveryDrawInItsOrder) {
    rnd.reset();
    // A repeated code and a repeated number each cost one more draw.
    rnd.strings = {"Ab", "Ab", "0z", "Q7"};
    // The repeated 42 and the repeated "Ab" are drawn again. -3 becomes a shift of -180 minutes,
    // printed to standard error. Outbound flights apply the shift and return flights its negation.
    // The second flight leaves at 23:59, adds 1439 minutes (day 6, 23:58) and subtracts 3:00
    // (20:58). The return flight leaves at 10:00, adds 125 minutes (12:05) and adds 3:00 (15:05).
    rnd.numbers = {42, 7, 42, 9999,  // numbers {7, 42, 9999}, reversed by the scripted shuffle
                   -3,               // zone_shift -180
                   5, 8,             // outbound_day 5, so return_day from 8 to 8
                   1, 0, 30, 0,      // codes ["0z", "Ab", "Q7"]: Ab, number 7
                   1, 1439, 1439, 100000,  // Ab again, number 42
                   2, 600, 125, 77,        // return flight: Q7, number 9999
                   2, 100, 0};             // valued codes ["Q7", "Ab"]: both, values 100 and 0
    MainRun run = runMain({"2", "1"});
    EXPECT_EQ(run.out,
              "2 1\n"
              "Ab0007 2022.11.05 00:00 2022.11.04 21:30 00:30 0\n"
              "Ab0042 2022.11.05 23:59 2022.11.06 20:58 23:59 100000\n"
              "Q79999 2022.11.08 10:00 2022.11.08 15:05 02:05 77\n"
              "Q7 100\n"
              "Ab 0\n");
    EXPECT_EQ(run.err, "-180\n");
    Calls flight = concat({{"any(3)"}, kFlightDraws});
    // Each outbound and return flight makes the same four draws. The valued codes are shuffled, a
    // count is drawn, and then one value is drawn per code.
    EXPECT_EQ(run.calls, concat({{"registerGen"}, repeat(kPattern, 4), repeat("next(1,9999)", 4),
                                 {"shuffle(3)", "next(-3,6)", "next(1,5)", "next(8,8)"}, flight, flight,
                                 flight, {"shuffle(2)", "next(0,2)", "next(0,100)", "next(0,100)"}}));
    EXPECT_TRUE(rnd.numbers.empty());
}

TEST(FlightsGenMain, DrawnCountsAndNoValueLines) {
    rnd.reset();
    rnd.strings = {"x1", "x2"};
    // With no arguments both counts are drawn first. The return day is drawn from outbound day +
    // 3, so from 4 when the outbound day is 1.
    rnd.numbers = {1, 1,       // both counts drawn, by the first two calls
                   20, 10,     // numbers {10, 20}, reversed: outbound takes 10, return 20
                   0,          // zone_shift 0
                   1, 4,       // outbound_day 1, return_day from 4 to 8
                   0, 59, 61, 9,
                   1, 0, 30, 100,
                   0};         // valued_count 0: the file ends with the last flight
    MainRun run = runMain({});
    EXPECT_EQ(run.out,
              "1 1\n"
              "x10010 2022.11.01 00:59 2022.11.01 02:00 01:01 9\n"
              "x20020 2022.11.04 00:00 2022.11.04 00:30 00:30 100\n");
    EXPECT_EQ(run.err, "0\n");
    Calls flight = concat({{"any(2)"}, kFlightDraws});
    // A valued count of 0 ends the draws at next(0,2), with no value lines.
    EXPECT_EQ(run.calls, concat({{"registerGen", "next(1,1000)", "next(1,1000)", kPattern, kPattern,
                                  "next(1,9999)", "next(1,9999)", "shuffle(2)", "next(-3,6)", "next(1,5)",
                                  "next(4,8)"},
                                 flight, flight, {"shuffle(2)", "next(0,2)"}}));
}

TEST(FlightsGenMain, CountsAreTakenOrDrawnByTheirArguments) {
    struct Case {
        std::vector<std::string> args;
        std::string countsLine;  // with the unscripted draws: next(1, 1000) gives 1, then 2
        int draws;               // next(1,1000) calls before the first code is drawn
    };
    // An argument that converts but lies outside 1..1000 ("0", "1001", "-3") is replaced by a
    // draw. A converted prefix ("12abc"), leading blanks and a plus sign are accepted, and a third
    // argument is ignored.
    const Case cases[] = {
        {{}, "1 2", 2},
        {{"5"}, "5 1", 1},
        {{"0", "5"}, "1 5", 1},
        {{"1000", "1000"}, "1000 1000", 0},
        {{"1001"}, "1 2", 2},
        {{"-3"}, "1 2", 2},
        {{"12abc"}, "12 1", 1},
        {{" 7"}, "7 1", 1},
        {{"+3", "0x10"}, "3 1", 1},  // "0x10" reads as 0
        {{"4", "6", "junk"}, "4 6", 0},
    };
    for (const auto& c : cases) {
        std::string label;
        for (auto& a : c.args) label += "[" + a + "]";
        SCOPED_TRACE(label);
        rnd.reset();
        MainRun run = runMain(c.args);
        EXPECT_EQ(run.out.substr(0, run.out.find('\n')), c.countsLine);
        // The head of the log: registerGen, the count draws and the first code draw.
        Calls head(run.calls.begin(), run.calls.begin() + 1 + c.draws + 1);
        EXPECT_EQ(head, concat({{"registerGen"}, repeat("next(1,1000)", c.draws), {kPattern}}));
    }
}

TEST(FlightsGenMain, UnconvertibleCountsEndTheRunBeforeAnyOutput) {
    const std::vector<std::vector<std::string>> cases = {
        {"abc"}, {""}, {"99999999999"}, {"5", "x"}, {"0", "-2147483649"}};
    for (const auto& args : cases) {
        rnd.reset();
        std::vector<std::string> storage = args;
        storage.insert(storage.begin(), "flights-gen");
        std::vector<char*> argv;
        for (auto& a : storage) argv.push_back(&a[0]);
        Capture capture;
        std::string message = "no failure";
        try {
            flights_gen_main((int)argv.size(), argv.data());
        } catch (const ScriptedQuit& quit) {
            message = quit.message;
        }
        auto [out, err] = capture.finish();
        EXPECT_EQ(out, "");
        // The failure message quotes the last argument, the one that could not be read.
        EXPECT_NE(message.find("\"" + args.back() + "\""), std::string::npos) << message;
    }
}

}  // namespace
