// Every way a run of a testlib program ends, watched from outside through the driver:
// standard error byte for byte, the exit code, and the files it leaves.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "programs.h"

using namespace std::string_literals;

namespace {

// Path of the driver executable, fixed at build time by the TESTLIB_DRIVER macro; check() runs it
// and the {driver} mark stands for it.
const std::string kDriver = TESTLIB_DRIVER;

// Replaces every {dir}, then every {driver}, searching from the start each time. E.g. with dir
// /tmp/s, "{dir}/test.txt" becomes "/tmp/s/test.txt".
std::string substitute(std::string s, const std::string& dir) {
    const std::pair<std::string, std::string> marks[] = {{"{dir}", dir}, {"{driver}", kDriver}};
    for (const auto& [mark, text] : marks)
        for (size_t at; (at = s.find(mark)) != std::string::npos;) s.replace(at, mark.size(), text);
    return s;
}

// Argument lists for three shapes of command line: input and output only; with answer and report
// files; and with -appes, which turns the report into XML.
const std::vector<std::string> kPlain = {"{dir}/test.txt", "{dir}/out.txt"};
const std::vector<std::string> kReport = {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt",
                                          "{dir}/report.txt"};
const std::vector<std::string> kAppes = {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt",
                                         "{dir}/report.txt", "-appes"};

// One run of the driver: in a fresh directory holding test.txt (unless it is absent) and an
// empty answer.txt, with `ops` as the interactor's script and `args` as its command line.
struct Case {
    // Shown through SCOPED_TRACE, so a failing entry can be found in its table.
    std::string title;
    // Passed to the driver after "interact" and before "--".
    std::vector<std::string> ops;
    // The tested program's own command line after "--", with {dir} replaced on each run.
    std::vector<std::string> args;
    std::string input;                   // the contestant's output, on standard input
    std::optional<std::string> testFile;  // content of test.txt; none: the file is missing
    std::string err;                     // expected standard error ({dir}, {driver} substituted)
    // Has no default, so every table row must give at least title through exitCode, in declaration
    // order; out, report and outFile after it may be left out.
    int exitCode;
    std::string out = "";                      // expected standard output
    // Left empty, report.txt is not checked.
    std::optional<std::string> report = {};    // expected report.txt
    // Left empty, out.txt is not checked.
    std::optional<std::string> outFile = {};   // expected out.txt
};

// Runs one Case and compares standard error, a normal exit, the exit code and standard output,
// then report.txt and out.txt only where the Case gives them.
void check(const Case& c) {
    SCOPED_TRACE(c.title);
    testing_support::ScratchDir dir;
    // Without testFile no test.txt is written, which is how the missing-file rows are made.
    if (c.testFile) testing_support::writeFile(dir.file("test.txt"), *c.testFile);
    // answer.txt always exists and is empty; the missing-answer rows name answer-none.txt instead.
    testing_support::writeFile(dir.file("answer.txt"), "");
    std::vector<std::string> argv{kDriver, "interact"};
    argv.insert(argv.end(), c.ops.begin(), c.ops.end());
    argv.push_back("--");
    for (const auto& a : c.args) argv.push_back(substitute(a, dir.path()));
    procrun::RunOptions options;
    options.input = c.input;
    // options.input becomes the program's standard input; both output streams and the exit status
    // come back in r.
    auto r = procrun::run(argv, options);

    // Expected text goes through substitute too, since messages quote the paths.
    EXPECT_EQ(r.err, substitute(c.err, dir.path()));
    // A crash or a signal fails here, with the status described.
    EXPECT_TRUE(r.status.exited) << r.status.describe();
    EXPECT_EQ(r.status.exitCode, c.exitCode);
    EXPECT_EQ(r.out, c.out);
    if (c.report)
        EXPECT_EQ(testing_support::readFile(dir.file("report.txt")), substitute(*c.report, dir.path()));
    if (c.outFile) EXPECT_EQ(testing_support::readFile(dir.file("out.txt")), *c.outFile);
}

// The usage message for a wrong count of arguments; its verdict is FAIL, exit code 3.
const std::string kUsage =
    "FAIL Program must be run with the following arguments: <input-file> <output-file> "
    "[<answer-file> [<report-file> [<-appes>]]]\nUse \"--help\" to get help information\n";

// Rows are positional: title, ops, args, input, test-file content, standard error, exit code, then
// optional standard output, report.txt and out.txt. "upper-case -APPES" expects the XML report, so
// -APPES is taken as -appes. With no ops the run ends as ok with the message "done", as "answer
// file present" shows. A missing test file, or a directory in its place, reads as empty.
TEST(Endings, CommandLineAndFiles) {
    const std::vector<Case> cases = {
        {"help", {}, {"--help"}, "", "", "Interactor built on the project's testlib.h.\nUsage: {driver} "
         "<input-file> <output-file> [<answer-file> [<report-file> [<-appes>]]]\nThe verdict is the exit "
         "code: 0 ok, 1 wrong answer, 2 wrong output format, 3 fail.\n", 3},
        {"no arguments", {}, {}, "", "", kUsage, 3},
        {"one argument", {}, {"{dir}/test.txt"}, "", "", kUsage, 3},
        {"six arguments", {}, {"t", "o", "a", "r", "-appes", "x"}, "", "", kUsage, 3},
        {"fifth argument not -appes", {}, {"t", "o", "a", "{dir}/report.txt", "-x"}, "", "",
         "FAIL Program must be run with the following arguments: <input-file> <output-file> "
         "<answer-file> [<report-file> [<-appes>]]\n", 3},
        {"upper-case -APPES", {}, {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt", "{dir}/report.txt",
         "-APPES"}, "", "", "\nSee file to check exit message\n", 0, "",
         "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"accepted\">done</result>\n"s},
        {"missing test file reads as empty", {"inf.integer"}, kPlain, "", std::nullopt,
         "FAIL Unexpected end of file - int32 expected ({dir}/test.txt)\n", 3},
        {"a directory as test file reads as empty", {"inf.integer"}, {"{dir}", "{dir}/out.txt"}, "", "",
         "FAIL Unexpected end of file - int32 expected ({dir})\n", 3},
        {"unwritable output file", {}, {"{dir}/test.txt", "{dir}/nodir/guess.txt"}, "", "",
         "FAIL Can not write to the test-output-file '{dir}/nodir/guess.txt'\n", 3},
        {"missing answer file", {}, {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer-none.txt"}, "", "",
         "FAIL Answer file not found: \"{dir}/answer-none.txt\"\n", 3},
        {"answer file present", {}, {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt"}, "", "",
         "ok done\n", 0},
        {"missing answer file, report file given", {},
         {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer-none.txt", "{dir}/report.txt"}, "", "",
         "\nSee file to check exit message\n", 3, "", "Answer file not found: \"{dir}/answer-none.txt\""s},
        {"output file is truncated and written", {"tout:1 ", "tout:-2 ", "quit:1:stop"}, kPlain, "", "",
         "wrong answer stop\n", 1, "", std::nullopt, "1 -2 "s},
    };
    // Each row gets its own scratch directory, so files from one row never reach the next.
    for (const auto& c : cases) check(c);
}

// Verdicts and exit codes: ok 0, wrong answer 1, wrong output format 2, FAIL 3. Plain messages
// lose blanks at both ends, keep inner ones and keep bytes such as 11 and 17 as they are; "\0"s
// puts a real NUL into the input. With a report file the bare message goes there and standard
// error only points to it. An empty fourth argument names no report file.
TEST(Endings, VerdictsMessagesAndReportFiles) {
    // Traced through the -appes row: &, <, > and " become entities, bytes 1 and 31 each become
    // '.', and the trailing blank is trimmed, giving a&amp;b&lt;c&gt;&quot;d.. e. In the fail row
    // a newline becomes '.' in the same way.
    const std::string escaped = "a&b<c>\"d\x01\x1f e ";
    // Common start of every -appes report; the outcome name, message and closing tags follow.
    const std::string xmlHead = "<?xml version=\"1.0\" encoding=\"windows-1251\"?><result outcome = \"";
    const std::vector<Case> cases = {
        {"ok, message trimmed", {"quit:0: \t\r\n msg  x \n\t"}, kPlain, "", "", "ok msg  x\n", 0},
        {"wrong answer", {"quit:1:m"}, kPlain, "", "", "wrong answer m\n", 1},
        {"wrong output format", {"quit:2:m"}, kPlain, "", "", "wrong output format m\n", 2},
        {"fail", {"quit:3:m"}, kPlain, "", "", "FAIL m\n", 3},
        {"bytes 11 and 17 are written as they are", {"quit:1:(\x0b)\x11"}, kPlain, "", "",
         "wrong answer (\x0b)\x11\n", 1},
        {"NUL inside a message", {"quitchar:1"}, kPlain, "\0"s, "", "wrong answer got '\0'\n"s, 1},
        {"readChar at the end gives 255", {"quitchar:1"}, kPlain, "", "", "wrong answer got '\xff'\n", 1},
        {"report file: bare trimmed message", {"quit:1:  bad  \n"}, kReport, "", "",
         "\nSee file to check exit message\n", 1, "", "bad"s},
        {"report file: test-file ending", {"inf.integer"}, kReport, "", std::nullopt,
         "\nSee file to check exit message\n", 3, "",
         "Unexpected end of file - int32 expected ({dir}/test.txt)"s},
        {"appes: accepted", {"quit:0:" + escaped}, kAppes, "", "", "\nSee file to check exit message\n", 0, "",
         xmlHead + "accepted\">a&amp;b&lt;c&gt;&quot;d.. e</result>\n"},
        {"appes: wrong-answer", {"quit:1:x"}, kAppes, "", "", "\nSee file to check exit message\n", 1, "",
         xmlHead + "wrong-answer\">x</result>\n"},
        {"appes: presentation-error", {"integer"}, kAppes, "", "", "\nSee file to check exit message\n", 2, "",
         xmlHead + "presentation-error\">Unexpected end of file - int32 expected</result>\n"},
        {"appes: fail", {"quit:3:x\ny"}, kAppes, "", "", "\nSee file to check exit message\n", 3, "",
         xmlHead + "fail\">x.y</result>\n"},
        // An empty fourth argument names no report file, with or without -appes.
        {"empty report-file argument", {"quit:1:a<b"},
         {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt", ""}, "", "", "wrong answer a<b\n", 1},
        {"empty report-file argument, -appes: plain text", {"quit:2:a<b"},
         {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt", "", "-appes"}, "", "",
         "wrong output format a<b\n", 2},
        {"empty report-file argument, failure while reading", {"inf.integer"},
         {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt", "", "-APPES"}, "", "x",
         "FAIL Expected integer, but \"x\" found ({dir}/test.txt)\n", 3},
        {"report file cannot be created", {"quit:0:x"},
         {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt", "{dir}/nodir/report.txt"}, "", "",
         "FAIL Can not write to the result file\n", 3},
        {"report file cannot be written", {"quit:0:x"},
         {"{dir}/test.txt", "{dir}/out.txt", "{dir}/answer.txt", "/dev/full"}, "", "",
         "FAIL Can not write to the result file\n", 3},
    };
    for (const auto& c : cases) check(c);
}

// How tokens are cut from the stream and how their failures end the run; the conversion
// rules themselves are covered token by token in conversion_test.cpp.
TEST(Endings, TokenReading) {
    // A token exactly at the limit is read and then rejected as not an integer; one byte more is
    // rejected for its length. Both messages shorten the token to its first 30 bytes, "..." and
    // its last 31.
    const std::string pe = "wrong output format ";
    // 33554433 = 2^25 + 1 bytes, one past the 33554432 named in the length message; huge.substr(1)
    // sits exactly at the limit.
    const std::string huge(33554433, '7');
    // The shortened form of an all-'7' token: 30 + 3 + 31 = 64 bytes shown.
    const std::string short7 = std::string(30, '7') + "..." + std::string(31, '7');
    // A token past the limit whose every byte differs from its neighbours, so that the bytes
    // shown at each end of the message pin down exactly where the token was cut.
    std::string letters(33554440, ' ');
    // Byte i is 'a' + i % 26, so each shown byte fixes its position modulo 26; the 7 bytes past
    // 33554433 must not appear in the message.
    for (size_t i = 0; i < letters.size(); ++i) letters[i] = static_cast<char>('a' + i % 26);
    // The first 33554433 bytes: the first 30, "...", and the 31 that end with byte 33554432.
    const std::string cut = letters.substr(0, 30) + "..." + letters.substr(33554433 - 31, 31);
    // The message closes the shortened token with '...', marking that reading stopped at the
    // limit.
    const std::string tooLong = "Length of token exceeds 33554432, token is '" + cut + "...'";
    // The interactor prints each value it reads on its own line, which the out column checks.
    // Messages differ: int32 for a value that fits 64 bits but not 32, int64 for one past 64 bits
    // (2^64 + 1 here), integer for text that is no number. 0xFF and NUL stay inside a token;
    // leading blanks are skipped and the blank after a token is left, as the char 10 after -42
    // shows.
    const std::vector<Case> cases = {
        {"readInteger is a 32-bit read", {"integer"}, kPlain, "-9223372036854775808", "",
         pe + "Expected int32, but \"-9223372036854775808\" found\n", 2},
        {"int32 extremes", {"integer", "int"}, kPlain, "-2147483648 2147483647", "", "ok done\n", 0,
         "-2147483648\n2147483647\n"},
        {"blanks before, blank after", {"integer", "char"}, kPlain, " \t\r\n-42\n", "", "ok done\n", 0,
         "-42\n10\n"},
        {"not an integer", {"int"}, kPlain, "12a 3", "", pe + "Expected integer, but \"12a\" found\n", 2},
        {"wrapped", {"integer"}, kPlain, "18446744073709551617", "",
         pe + "Expected int64, but \"18446744073709551617\" found\n", 2},
        {"past int32", {"int"}, kPlain, "2147483648", "", pe + "Expected int32, but \"2147483648\" found\n", 2},
        {"0xFF belongs to the token", {"int"}, kPlain, "1\xff", "", pe + "Expected integer, but \"1\xff\" found\n", 2},
        {"0xFF is not the end", {"int", "int"}, kPlain, "1 \xff", "", pe + "Expected integer, but \"\xff\" found\n",
         2, "1\n"},
        {"NUL belongs to the token", {"int"}, kPlain, "1\0junk 2"s, "",
         pe + "Expected integer, but \"1\0junk\" found\n"s, 2},
        {"end of stream", {"int"}, kPlain, "", "", pe + "Unexpected end of file - int32 expected\n", 2},
        {"only blanks", {"integer"}, kPlain, " \r\n\t ", "", pe + "Unexpected end of file - int32 expected\n", 2},
        {"end after the first value", {"int", "int"}, kPlain, "7\n", "",
         pe + "Unexpected end of file - int32 expected\n", 2, "7\n"},
        {"33554432-byte token is read", {"int"}, kPlain, huge.substr(1), "",
         pe + "Expected integer, but \"" + short7 + "\" found\n", 2},
        {"33554433-byte token is too long", {"int"}, kPlain, huge, "",
         pe + "Length of token exceeds 33554432, token is '" + short7 + "...'\n", 2},
        {"too long: shown up to the byte past the limit", {"int"}, kPlain, letters + " 1", "",
         pe + tooLong + "\n", 2},
        {"too long in the test file", {"inf.integer"}, kPlain, "", letters,
         "FAIL " + tooLong + " ({dir}/test.txt)\n", 3},
    };
    for (const auto& c : cases) check(c);
}

// Range failures are wrong answer (1), but a token that is no integer stays wrong output format
// (2), since conversion is checked first. In these rows bounds ending in at least seven zeros are
// shortened, e.g. 120000000 to 12*10^7 and 1000000000 to 10^9, while 1000000 and -2147483648 stay
// plain; the offending value is printed in full.
TEST(Endings, Ranges) {
    const std::string wa = "wrong answer ", pe = "wrong output format ";
    const std::vector<Case> cases = {
        {"in range", {"range:1:4:i"}, kPlain, "4", "", "ok done\n", 0, "4\n"},
        {"below the range", {"range:1:4:i"}, kPlain, "0", "",
         wa + "Integer parameter [name=i] equals to 0, violates the range [1, 4]\n", 1},
        {"ten to the ninth", {"range:0:1000000000:x"}, kPlain, "1000000001", "",
         wa + "Integer parameter [name=x] equals to 1000000001, violates the range [0, 10^9]\n", 1},
        {"short forms", {"range:-1000000000:20000000:v"}, kPlain, "20000001", "",
         wa + "Integer parameter [name=v] equals to 20000001, violates the range [-10^9, 2*10^7]\n", 1},
        {"six zeros stay plain", {"range:1000000:120000000:v"}, kPlain, "1", "",
         wa + "Integer parameter [name=v] equals to 1, violates the range [1000000, 12*10^7]\n", 1},
        {"int32 minimum and exactly seven zeros", {"range:-2147483648:10000000:v"}, kPlain, "10000001", "",
         wa + "Integer parameter [name=v] equals to 10000001, violates the range [-2147483648, 10^7]\n", 1},
        {"without a name", {"range:1:4"}, kPlain, "5", "", wa + "Integer 5 violates the range [1, 4]\n", 1},
        {"conversion before range", {"range:1:4:i"}, kPlain, "x", "", pe + "Expected integer, but \"x\" found\n", 2},
    };
    for (const auto& c : cases) check(c);
}

// eoln accepts LF, CR LF or the end of the stream; a lone CR, a blank or byte 0xFF in its place is
// a format error. char gives 255 both for byte 0xFF and at the end, which eoln tells apart. In
// "token leaves its blank" the int stops before CR, char takes CR (13) and eoln accepts the bare
// LF. Test-file rows end in FAIL (3) with the path appended.
TEST(Endings, LinesBytesAndTheTestFile) {
    const std::string pe = "wrong output format ";
    const std::vector<Case> cases = {
        {"LF", {"eoln", "char"}, kPlain, "\nx", "", "ok done\n", 0, "eoln\n120\n"},
        {"CR LF", {"eoln", "char"}, kPlain, "\r\nx", "", "ok done\n", 0, "eoln\n120\n"},
        {"end of stream is a line end", {"eoln", "char"}, kPlain, "", "", "ok done\n", 0, "eoln\n255\n"},
        {"CR then another byte", {"eoln"}, kPlain, "\rx", "", pe + "Expected EOLN\n", 2},
        {"CR at the end", {"eoln"}, kPlain, "\r", "", pe + "Expected EOLN\n", 2},
        {"blank before the line end", {"int", "eoln"}, kPlain, "3 \n", "", pe + "Expected EOLN\n", 2, "3\n"},
        {"0xFF is no line end", {"eoln"}, kPlain, "\xff", "", pe + "Expected EOLN\n", 2},
        {"token leaves its blank", {"int", "char", "eoln"}, kPlain, "12\r\n", "", "ok done\n", 0, "12\n13\neoln\n"},
        {"raw bytes, then the end", {"char", "char", "char"}, kPlain, "\0\xff"s, "", "ok done\n", 0, "0\n255\n255\n"},
        {"test file: conversion", {"inf.integer"}, kPlain, "", "abc",
         "FAIL Expected integer, but \"abc\" found ({dir}/test.txt)\n", 3},
        {"test file: range", {"inf.range:1:4:i"}, kPlain, "", "0",
         "FAIL Integer parameter [name=i] equals to 0, violates the range [1, 4] ({dir}/test.txt)\n", 3},
        {"test file: too short", {"inf.integer", "inf.integer"}, kPlain, "", "7",
         "FAIL Unexpected end of file - int32 expected ({dir}/test.txt)\n", 3, "7\n"},
        {"test file: line end", {"inf.eoln"}, kPlain, "", "x", "FAIL Expected EOLN ({dir}/test.txt)\n", 3},
    };
    for (const auto& c : cases) check(c);
}

// In a dialogue each read takes what has arrived and waits for no more than it needs: the
// contestant sends the next piece only after the reply to the previous one.
TEST(Endings, ReadsNeverWaitForMoreThanTheyNeed) {
    // The contestant sends "5 " and waits for a line, sends "6\n" and waits for two, sends "?" and
    // waits for one; the final test compares the four replies, 63 being '?'. A read that waited
    // for bytes not yet sent would stall both sides until the limit of 20 ends the run, which
    // shows as judge.timedOut.
    testing_support::ScratchDir dir;
    testing_support::writeFile(dir.file("test.txt"), "");
    auto r = procrun::interact(
        {kDriver, "interact", "int", "int", "eoln", "char", "--", dir.file("test.txt"),
         dir.file("out.txt")},
        {"/bin/sh", "-c",
         "printf '5 '; read a; printf '6\\n'; read b; read c; printf '?'; read d;"
         "[ \"$a,$b,$c,$d\" = '5,6,eoln,63' ]"},
        20);
    EXPECT_FALSE(r.judge.timedOut);
    EXPECT_TRUE(r.judge.ok()) << r.judge.describe() << r.judgeErr;
    EXPECT_TRUE(r.contestant.ok()) << r.contestant.describe();
    // The judge ends by itself with ok and the message "done" once its ops are used up.
    EXPECT_EQ(r.judgeErr, "ok done\n");
}

// The random source's failures: FAIL and the text on standard error, exit code 3, and what
// was already printed stays printed.
TEST(Endings, RandomSourceFailures) {
    // One run of the driver in gen mode: the first argument after "gen" is the generator version,
    // then the ops.
    struct Row {
        std::string version;
        std::vector<std::string> ops;
        std::string out, err;
        int exitCode;
    };
    const std::string intText = "FAIL random_t::next(int n): n must be positive\n";
    const std::string longText = "FAIL random_t::next(long long n): n must be positive\n";
    const std::string star =
        "FAIL pattern::next(random_t& rnd): can't process character '*' for generation\n";
    // Expected message for a malformed pattern, quoting p as given.
    auto illegal = [](const std::string& p) {
        return "FAIL pattern: Illegal pattern (or part) \"" + p + "\"\n";
    };
    // Only versions 0 and 1 are accepted. A reversed int range reports the long long message, as
    // does a long long range whose width does not fit, from -2^63 to 2^63 - 1 or from -1 to 2^63 -
    // 1, while a one-value range at -2^63 + 1 draws fine. "print:kept" shows earlier output
    // survives a failure. In these rows * and + get their own message and other malformed parts
    // the Illegal pattern one, while {0} is accepted.
    const std::vector<Row> rows = {
        {"2", {}, "", "FAIL Random generator version is expected to be 0 or 1.\n", 3},
        {"-1", {}, "", "FAIL Random generator version is expected to be 0 or 1.\n", 3},
        {"1", {"print:kept", "int:0"}, "kept", intText, 3},
        {"1", {"int:-5"}, "", intText, 3},
        {"1", {"ll:0"}, "", longText, 3},
        {"1", {"range:5:4"}, "", longText, 3},
        {"1", {"rangell:5:4"}, "", longText, 3},
        {"1", {"rangell:9223372036854775807:-9223372036854775808"}, "", longText, 3},
        {"1", {"rangell:-9223372036854775808:9223372036854775807"}, "", longText, 3},
        {"1", {"rangell:-1:9223372036854775807"}, "", longText, 3},
        {"1", {"range:7:7", "rangell:-9223372036854775807:-9223372036854775807"}, "7\n-9223372036854775807\n", "", 0},
        {"1", {"any:0"}, "",
         "FAIL random_t::any(const Iter& begin, const Iter& end): range must have positive length\n", 3},
        {"1", {"any:1", "pattern:x{0}a[q]{2,2}"}, "0\naqq\n", "", 0},
        {"1", {"pattern:a*"}, "", star, 3},
        {"1", {"pattern:[a-c]+"}, "", star, 3},
        {"1", {"pattern:[a-c"}, "", illegal("[a-c"), 3},
        {"1", {"pattern:[]"}, "", illegal("[]"), 3},
        {"1", {"pattern:[c-a]"}, "", illegal("[c-a]"), 3},
        {"1", {"pattern:{2}"}, "", illegal("{2}"), 3},
        {"1", {"pattern:a{2"}, "", illegal("a{2"), 3},
        {"1", {"pattern:a{3,1}"}, "", illegal("a{3,1}"), 3},
        {"1", {"pattern:a{,1}"}, "", illegal("a{,1}"), 3},
        {"1", {"pattern:a??"}, "", illegal("a??"), 3},
        {"1", {"pattern:a{99999999999}"}, "", illegal("a{99999999999}"), 3},
        {"1", {"pattern:(ab)"}, "", illegal("(ab)"), 3},
        {"1", {"pattern:a|b"}, "", illegal("a|b"), 3},
        {"1", {"bits:64"}, "", "FAIL random_t::nextBits(int bits): bits must be in [0, 63]\n", 3},
    };
    for (const auto& row : rows) {
        std::vector<std::string> argv{kDriver, "gen", row.version};
        argv.insert(argv.end(), row.ops.begin(), row.ops.end());
        argv.push_back("--");
        auto r = procrun::run(argv);
        // Names the row by its last op, or by its version when it has none.
        SCOPED_TRACE(row.ops.empty() ? "version " + row.version : row.ops.back());
        EXPECT_EQ(r.out, row.out);
        EXPECT_EQ(r.err, row.err);
        EXPECT_TRUE(r.status.exited) << r.status.describe();
        EXPECT_EQ(r.status.exitCode, row.exitCode);
    }
}

}  // namespace
