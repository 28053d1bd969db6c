// The hidden-array interactor on scripted contestant bytes, the solutions on scripted
// replies, and both joined crosswise as a judging system runs them.
#include <gtest/gtest.h>

#include <cctype>
#include <csignal>
#include <random>
#include <sstream>

#include "programs.h"

using namespace testing_support;

namespace {

// Collects everything observable from one interactor run, so a scripted case can compare all of
// its outcomes at once.
struct Ending {
    std::string sent;    // what the interactor wrote to the contestant
    std::string err;     // the outcome text, with the scratch path replaced by DIR
    // The exit code when the interactor exited; when a signal ended it, judge stores -100 minus
    // the signal number, so SIGKILL (9) gives -109, a value no exit code can take.
    int code = -1;
    std::string record;  // the guess record, or "<none>" when the file was not created
};

// Resumes the search just past each inserted text, so a replacement that itself contains `from` is
// not replaced again.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
    for (size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size())
        s.replace(p, from.size(), to);
    return s;
}

// The contestant's whole output is fed at once: the interactor answers each query as it
// reads it, so no real contestant is needed to script a dialogue.
Ending judge(const std::string& test, const std::string& contestant) {
    ScratchDir dir;
    writeFile(dir.file("test.txt"), test);
    procrun::RunOptions o;
    o.input = contestant;
    // The test file and the guess-record path are the interactor's two arguments; the scripted
    // contestant bytes are its standard input.
    auto r = procrun::run({bin("hiddenarray-interactor"), dir.file("test.txt"), dir.file("guess.txt")}, o);
    Ending e;
    e.sent = r.out;
    // The scratch directory differs on every run, so texts that name the test file, such as
    // "(DIR/test.txt)", are compared with DIR in its place.
    e.err = replaceAll(r.err, dir.path(), "DIR");
    e.code = r.status.exited ? r.status.exitCode : -100 - r.status.signal;
    e.record = fileExists(dir.file("guess.txt")) ? readFile(dir.file("guess.txt")) : "<none>";
    return e;
}

// One scripted case: the expected values of every Ending field, under a name used for the test's
// name.
struct Row {
    const char* name;
    std::string test;
    std::string contestant;
    std::string sent;
    std::string err;
    int code;
    std::string record;
};

const std::string kTest4 = "4\n5 0 7 1\n";  // replies: (1,3,4)=3 (2,3,4)=6 (1,2,3)=2 (1,2,4)=4
// Exactly n queries for n = 4, the most the interactor allows; one more is refused as too many.
const std::string kFourQueries = "? 1 3 4\n? 2 3 4\n? 1 2 3\n? 1 2 4\n";
// The interactor first sends n, then one reply per query, so this is the "4" followed by the
// replies listed for kTest4.
const std::string kFourReplies = "4\n3\n6\n2\n4\n";
const std::string kOk = "ok Array was guessed correctly\n";

// The verdict for a line whose first byte is neither '?' nor '!'; the rows pass '\xff' wherever
// the stream has already ended at that point.
std::string badType(char c) {
    return std::string("wrong answer Incorrect query type, got '") + c +
           "' symbol at the beginning, instead of '?' or '!'\n";
}

// Codes in the rows: 0 for ok, 1 for wrong answer, 2 for wrong output format, 3 for FAIL on a
// broken test or file. The record holds each guess value followed by a space and keeps the values
// read before a failure, as "1 2 " shows.
const Row kRows[] = {
    {"n queries then the guess", kTest4, kFourQueries + "! 5 0 7 1\n", kFourReplies, kOk, 0,
     "5 0 7 1 "},
    {"wrong values are not compared", kTest4, "! 9 0 0 1000000000", "4\n", kOk, 0,
     "9 0 0 1000000000 "},
    {"query past the limit", kTest4, kFourQueries + "? 1 2 3\n", kFourReplies,
     "wrong answer Too many queries\n", 1, ""},
    {"query past the limit is refused before its indices", kTest4, kFourQueries + "?x", kFourReplies,
     "wrong answer Too many queries\n", 1, ""},
    {"n = 0 guessed at once", "0\n", "!", "0\n", kOk, 0, ""},
    {"n = 0 allows no query", "0\n", "? 1 2 3\n", "0\n", "wrong answer Too many queries\n", 1, ""},
    {"negative n is a broken test", "-3\n", "! 1", "",
     "FAIL Invalid array length in the test: n = -3, expected 0 <= n <= 100004\n", 3, ""},
    {"n beyond the array is a broken test", "100005\n", "! 1", "",
     "FAIL Invalid array length in the test: n = 100005, expected 0 <= n <= 100004\n", 3, ""},
    {"mark glued to i, indices over line ends, CRLF", kTest4, "?1\n3\t4\r\n! 1 2 3 4", "4\n3\n", kOk, 0,
     "1 2 3 4 "},
    {"query line ending at the end of the stream", kTest4, "? 1 3 4", "4\n3\n",
     badType('\xff'), 1, ""},
    {"blank after k: the reply goes out first", kTest4, "? 1 3 4 \n", "4\n3\n",
     "wrong output format Expected EOLN\n", 2, ""},
    {"CR not followed by LF after k", kTest4, "? 1 3 4\r? 2 3 4\n", "4\n3\n",
     "wrong output format Expected EOLN\n", 2, ""},
    {"equal indices", kTest4, "? 2 2 3\n", "4\n",
     "wrong answer Invalid query, indices i = 2, j = 2, k = 3 are violating the constraint 1 <= i < "
     "j < k <= n\n",
     1, ""},
    {"decreasing indices", kTest4, "? 1 4 3\n", "4\n",
     "wrong answer Invalid query, indices i = 1, j = 4, k = 3 are violating the constraint 1 <= i < "
     "j < k <= n\n",
     1, ""},
    {"i = 0: j and k are not read", kTest4, "? 0 junk", "4\n",
     "wrong answer Integer parameter [name=i] equals to 0, violates the range [1, 4]\n", 1, ""},
    {"k beyond n", kTest4, "? 1 2 5\n", "4\n",
     "wrong answer Integer parameter [name=k] equals to 5, violates the range [1, 4]\n", 1, ""},
    {"index not an integer", kTest4, "? 1 a 3\n", "4\n",
     "wrong output format Expected integer, but \"a\" found\n", 2, ""},
    {"index beyond 32 bits", kTest4, "? 2147483648 2 3\n", "4\n",
     "wrong output format Expected int32, but \"2147483648\" found\n", 2, ""},
    {"stream ends inside a query", kTest4, "? 1 3", "4\n",
     "wrong output format Unexpected end of file - int32 expected\n", 2, ""},
    {"guess value above 10^9, earlier values kept", kTest4, "! 1 2 1000000001 4", "4\n",
     "wrong answer Integer parameter [name=x] equals to 1000000001, violates the range [0, 10^9]\n", 1,
     "1 2 "},
    {"negative guess value", kTest4, "! -1 2 3 4", "4\n",
     "wrong answer Integer parameter [name=x] equals to -1, violates the range [0, 10^9]\n", 1, ""},
    {"guess without line end, then more tokens", kTest4, "!1 2 3 4 junk 7", "4\n", kOk, 0,
     "1 2 3 4 "},
    {"guess cut short by the end of the stream", kTest4, "! 1 2", "4\n",
     "wrong output format Unexpected end of file - int32 expected\n", 2, "1 2 "},
    {"empty line between queries", kTest4, "? 1 3 4\n\n? 2 3 4\n", "4\n3\n", badType('\n'), 1, ""},
    {"blank before the mark", kTest4, " ? 1 3 4\n", "4\n", badType(' '), 1, ""},
    {"other first byte", kTest4, "x", "4\n", badType('x'), 1, ""},
    {"nothing at all where a line is due", kTest4, "", "4\n", badType('\xff'), 1, ""},
    {"hidden value with bit 31 gives negative replies", "4\n-2147483648 0 1 2\n", "? 1 3 4\n? 2 3 4\n",
     "4\n-2147483645\n3\n", badType('\xff'), 1, ""},
    {"values may span lines and tabs; trailing data ignored", "4\n5\t0\n7\n\n1 99 junk", "? 1 3 4\n",
     "4\n3\n", badType('\xff'), 1, ""},
    {"test too short: nothing is sent", "4\n1 2 3\n", "! 1 2 3 4",
     "", "FAIL Unexpected end of file - int32 expected (DIR/test.txt)\n", 3, ""},
    {"hidden value beyond 32 bits", "4\n1 2 4294967297 4\n", "! 1 2 3 4", "",
     "FAIL Expected int32, but \"4294967297\" found (DIR/test.txt)\n", 3, ""},
    {"test with a non-integer", "4\n1 2 x 4\n", "! 1 2 3 4", "",
     "FAIL Expected integer, but \"x\" found (DIR/test.txt)\n", 3, ""},
};

// GoogleTest calls this to print a parameter, so a failing row is shown by its name instead of the
// raw bytes of the struct.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class InteractorEnding : public ::testing::TestWithParam<Row> {};

// The parameter is a whole Row; sent bytes, verdict text, code and record are checked
// independently so one run reports every mismatch.
TEST_P(InteractorEnding, VerdictTextRepliesAndRecord) {
    const Row& row = GetParam();
    Ending e = judge(row.test, row.contestant);
    EXPECT_EQ(e.sent, row.sent);
    EXPECT_EQ(e.err, row.err);
    EXPECT_EQ(e.code, row.code);
    EXPECT_EQ(e.record, row.record);
}

// GoogleTest accepts only letters, digits and '_' in test names, so every other byte becomes '_':
// "n = 0 guessed at once" becomes "n___0_guessed_at_once". The cast to unsigned char keeps isalnum
// defined for bytes above 127.
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string s;
    for (const char* p = info.param.name; *p; ++p) s += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
    return s;
}

INSTANTIATE_TEST_SUITE_P(Table, InteractorEnding, ::testing::ValuesIn(kRows), rowName);

// The directory "no" does not exist, so the record cannot be created; the run fails with code 3
// before anything is sent to the contestant.
TEST(InteractorFiles, UnwritableOutputFileFails) {
    ScratchDir dir;
    writeFile(dir.file("test.txt"), kTest4);
    auto r = procrun::run({bin("hiddenarray-interactor"), dir.file("test.txt"), dir.file("no/guess.txt")});
    EXPECT_EQ(r.status.exitCode, 3);
    EXPECT_EQ(r.err, "FAIL Can not write to the test-output-file '" + dir.file("no/guess.txt") + "'\n");
    EXPECT_EQ(r.out, "");
}

// A test file that does not exist gives the same text as one that ends before n is read.
TEST(InteractorFiles, MissingTestFileReadsAsEmpty) {
    ScratchDir dir;
    auto r = procrun::run({bin("hiddenarray-interactor"), dir.file("none.txt"), dir.file("guess.txt")});
    EXPECT_EQ(r.status.exitCode, 3);
    EXPECT_EQ(r.err, "FAIL Unexpected end of file - int32 expected (" + dir.file("none.txt") + ")\n");
}

// Only the start of the usage text is compared, via rfind at position 0.
TEST(InteractorFiles, WrongArgumentCountPrintsUsage) {
    auto r = procrun::run({bin("hiddenarray-interactor"), "only-one"});
    EXPECT_EQ(r.status.exitCode, 3);
    EXPECT_EQ(r.err.rfind("FAIL Program must be run with the following arguments:", 0), 0u) << r.err;
}

// With answer and report paths and "-appes" added, the verdict also goes into the report file as
// an XML result. The n = 0 test with "!" is accepted.
TEST(InteractorFiles, ReportFileTakesTheMessage) {
    ScratchDir dir;
    writeFile(dir.file("test.txt"), "0\n");
    writeFile(dir.file("answer.txt"), "");
    procrun::RunOptions o;
    o.input = "!";
    auto r = procrun::run({bin("hiddenarray-interactor"), dir.file("test.txt"), dir.file("guess.txt"),
                           dir.file("answer.txt"), dir.file("report.txt"), "-appes"},
                          o);
    EXPECT_EQ(r.status.exitCode, 0);
    EXPECT_EQ(readFile(dir.file("report.txt")),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">Array was "
              "guessed correctly</result>\n");
}

// ---- the solutions on scripted replies ----

// The replies to the reference's queries for the hidden values h (1-based positions).
std::string repliesFor(const std::vector<int>& h) {
    // Positions past n read as 0, so the two opening replies can still be formed for arrays
    // shorter than four.
    auto at = [&](int i) { return i <= static_cast<int>(h.size()) ? h[i - 1] : 0; };
    std::ostringstream s;
    s << h.size() << "\n" << (at(1) ^ at(3) ^ at(4)) << "\n" << (at(2) ^ at(3) ^ at(4)) << "\n";
    // For h = 5 0 7 1 2 this gives "5", then 5^7^1 = 3 and 0^7^1 = 6, then 5^0^7 = 2, 5^0^1 = 4
    // and 5^0^2 = 7.
    for (int i = 3; i <= static_cast<int>(h.size()); i++) s << (at(1) ^ at(2) ^ at(i)) << "\n";
    return s.str();
}

// The queries that match repliesFor for n = 5, in the order the solutions must send them.
const std::string kQueries5 = "? 1 3 4\n? 2 3 4\n? 1 2 3\n? 1 2 4\n? 1 2 5\n";

// The programs differ only in the layout of the guess line: trailing space, final newline, and in
// -format a guess one value short.
struct SolutionRow {
    const char* program;
    std::string guessFor5;  // hidden 5 0 7 1 2
    std::string guessFor0;  // n = 0
};

const SolutionRow kSolutions[] = {
    {"hiddenarray-solution", "! 5 0 7 1 2 \n", "! \n"},
    {"hiddenarray-solution-b", "! 5 0 7 1 2 ", "! "},
    {"hiddenarray-solution-c", "! 5 0 7 1 2", "! "},
    {"hiddenarray-solution-format", "! 5 0 7 1 \n", "! \n"},
};

// Each program reads the scripted replies as if they came from the interactor; the full output is
// compared byte for byte.
TEST(Solutions, QueriesInOrderAndGuessLayout) {
    for (const auto& s : kSolutions) {
        SCOPED_TRACE(s.program);
        auto r = runProgram(s.program, {}, repliesFor({5, 0, 7, 1, 2}));
        EXPECT_TRUE(r.status.ok()) << r.status.describe();
        EXPECT_EQ(r.out, kQueries5 + s.guessFor5);
        // n = 0: the two opening queries still go out; the guess holds no value.
        r = runProgram(s.program, {}, "0\n");
        EXPECT_EQ(r.out, "? 1 3 4\n? 2 3 4\n" + s.guessFor0);
    }
}

// Replies for these values have bit 31 set; the expected guess requires every one to be recovered
// as its signed value. Only the text from the last '!' is compared.
TEST(Solutions, ValuesWithBit31AreRecoveredExactly) {
    std::vector<int> h{-2147483647 - 1, 2147483647, -1, 0, 123456789, -5};
    auto r = runProgram("hiddenarray-solution", {}, repliesFor(h));
    const std::string& out = r.out;
    EXPECT_EQ(out.substr(out.rfind('!')), "! -2147483648 2147483647 -1 0 123456789 -5 \n");
}

// 100005 is one above the largest supported length; each program, the slow one included, must
// refuse it with this exact text and code 1.
TEST(Solutions, LengthBeyondTheArrayIsRefused) {
    const char* programs[] = {"hiddenarray-solution", "hiddenarray-solution-b", "hiddenarray-solution-c",
                              "hiddenarray-solution-format", "hiddenarray-solution-slow"};
    for (const char* p : programs) {
        SCOPED_TRACE(p);
        testing_support::expectRefusal(
            runProgram(p, {}, "100005\n"), 1,
            std::string(p) + ": n = 100005 exceeds the largest supported length 100004\n");
    }
}

// ---- joined to the interactor ----

struct Joined {
    procrun::InteractResult result;
    std::string record;
};

// Runs the interactor and the built solution joined to each other, with a 60 s limit, then reads
// the record the interactor wrote.
Joined play(const std::string& program, const std::vector<int>& hidden) {
    ScratchDir dir;
    writeFile(dir.file("test.txt"), countedValues(hidden));
    Joined j;
    j.result = procrun::interact({bin("hiddenarray-interactor"), dir.file("test.txt"), dir.file("guess.txt")},
                                 {bin(program)}, 60);
    j.record = readFile(dir.file("guess.txt"));
    return j;
}

// Values stay within 0..10^9, the range the interactor accepts in a guess; the seed makes each
// array the same on every run.
std::vector<int> randomArray(int n, unsigned seed) {
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> value(0, 1000000000);
    std::vector<int> v(n);
    for (int& x : v) x = value(gen);
    return v;
}

// Matches the record layout, each value followed by a space.
std::string recordOf(const std::vector<int>& v) {
    std::string s;
    for (int x : v) s += std::to_string(x) + " ";
    return s;
}

// n = 4 needs only the opening queries and the (1,2,i) queries; 1000 exercises a long dialogue.
// Each n has its own seed, 17 + n.
TEST(Joined, CorrectSolutionsAreAcceptedWithTheExactArray) {
    for (int n : {4, 5, 1000}) {
        auto hidden = randomArray(n, 17 + n);
        for (const char* p : {"hiddenarray-solution", "hiddenarray-solution-b", "hiddenarray-solution-c"}) {
            SCOPED_TRACE(std::string(p) + " n=" + std::to_string(n));
            auto j = play(p, hidden);
            EXPECT_EQ(j.result.judge.exitCode, 0) << j.result.judgeErr;
            EXPECT_EQ(j.result.judgeErr, kOk);
            EXPECT_TRUE(j.result.contestant.ok()) << j.result.contestant.describe();
            EXPECT_EQ(j.record, recordOf(hidden));
        }
    }
}

// The solution prints one value fewer than n, so the interactor meets the end of the stream inside
// the guess; the record keeps every value but the last.
TEST(Joined, ShortGuessIsAWrongOutputFormat) {
    auto hidden = randomArray(50, 3);
    auto j = play("hiddenarray-solution-format", hidden);
    EXPECT_EQ(j.result.judge.exitCode, 2);
    EXPECT_EQ(j.result.judgeErr, "wrong output format Unexpected end of file - int32 expected\n");
    hidden.pop_back();
    EXPECT_EQ(j.record, recordOf(hidden));
}

// The slow solution asks more than n queries, so the interactor refuses it before any guess, which
// leaves the record empty.
TEST(Joined, SlowSolutionIsStoppedAtTheLimitAndEndsPromptly) {
    auto j = play("hiddenarray-solution-slow", randomArray(200, 5));
    EXPECT_EQ(j.result.judge.exitCode, 1);
    EXPECT_EQ(j.result.judgeErr, "wrong answer Too many queries\n");
    EXPECT_EQ(j.record, "");
    // With the judge gone its next query meets a closed pipe and SIGPIPE ends it.
    EXPECT_FALSE(j.result.contestant.timedOut);
    // timedOut being false shows the contestant ended on its own signal, well before the 60 s
    // limit.
    EXPECT_TRUE(j.result.contestant.signaled) << j.result.contestant.describe();
    EXPECT_EQ(j.result.contestant.signal, SIGPIPE);
}

// A contestant that ends early leaves the judge writing to a closed pipe; the judge still
// gives the verdict for the end of the contestant's output, every time.
TEST(Joined, ContestantThatEndsEarlyStillGetsAVerdict) {
    struct Row {
        std::string title, script;
    };
    // Each script is run by /bin/sh as the contestant and ends without sending a guess.
    const std::vector<Row> rows = {
        {"never reads n", "exit 0"},
        {"last query without a line end", "read n; printf '? 1 2 3'"},
        {"query, then gone", "read n; printf '? 1 2 3\\n'"},
    };
    // The same text as badType('\xff'): the stream ended where a line was due.
    const std::string ended =
        "wrong answer Incorrect query type, got '\xff' symbol at the beginning, instead of '?' or '!'\n";
    for (const auto& row : rows) {
        // Which of the two programs finishes first varies between runs, so each script is judged
        // five times and every attempt must give the same verdict.
        for (int attempt = 0; attempt < 5; ++attempt) {
            SCOPED_TRACE(row.title + ", attempt " + std::to_string(attempt));
            ScratchDir dir;
            writeFile(dir.file("test.txt"), "4\n5 0 7 1\n");
            auto r = procrun::interact(
                {bin("hiddenarray-interactor"), dir.file("test.txt"), dir.file("guess.txt")},
                {"/bin/sh", "-c", row.script}, 20);
            EXPECT_TRUE(r.judge.exited) << r.judge.describe();
            EXPECT_EQ(r.judge.exitCode, 1);
            EXPECT_EQ(r.judgeErr, ended);
        }
    }
}

// With n = 3 the reference's first query (1,3,4) has k = 4 beyond n, so the interactor reports the
// range for k.
TEST(Joined, TooShortArrayEndsWithTheRangeTextForK) {
    auto j = play("hiddenarray-solution", {1, 2, 3});
    EXPECT_EQ(j.result.judge.exitCode, 1);
    EXPECT_EQ(j.result.judgeErr,
              "wrong answer Integer parameter [name=k] equals to 4, violates the range [1, 3]\n");
}

}  // namespace
