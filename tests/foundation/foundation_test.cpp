// The process runner and crosswise joiner used by all suites, and the 256 MB stack.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include "programs.h"

using procrun::run;
using procrun::RunOptions;
using testing_support::ScratchDir;
using testing_support::tool;

namespace {

const std::string kShell = "/bin/sh";

size_t openDescriptors() {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) n += e.exists() ? 1 : 0;
    return n;
}

// The pids that scripts wrote, each on a line of its own among other lines.
std::vector<pid_t> pidsIn(const std::string& text) {
    std::vector<pid_t> pids;
    for (const auto& line : testing_support::splitLines(text))
        if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
            pids.push_back(static_cast<pid_t>(std::stol(line)));
    return pids;
}

// Gone, or a zombie waiting for init to reap it: given a moment, since the kill and the
// reaping are not instant.
bool stopsRunning(pid_t pid) {
    for (int i = 0; i < 200; ++i) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string field;
        for (int f = 0; f < 3 && stat >> field; ++f) {
        }
        if (!stat || field == "Z" || field == "X") return true;
        usleep(10000);
    }
    return false;
}

TEST(Runner, CollectsOutputErrorAndExitCode) {
    RunOptions o;
    o.input = "abc";
    auto r = run({kShell, "-c", "cat; echo err >&2; exit 7"}, o);
    EXPECT_EQ(r.out, "abc");
    EXPECT_EQ(r.err, "err\n");
    EXPECT_TRUE(r.status.exited);
    EXPECT_EQ(r.status.exitCode, 7);
    EXPECT_FALSE(r.status.timedOut);
}

TEST(Runner, PassesLargeInputWhileReadingOutput) {
    RunOptions o;
    o.input.assign(3 << 20, 'x');  // larger than any pipe buffer in both directions
    auto r = run({"/bin/cat"}, o);
    EXPECT_TRUE(r.status.ok());
    EXPECT_EQ(r.out, o.input);
}

TEST(Runner, ChildThatIgnoresItsInputDoesNotBlockUs) {
    RunOptions o;
    o.input.assign(1 << 20, 'x');
    auto r = run({kShell, "-c", "exit 0"}, o);
    EXPECT_TRUE(r.status.ok());
}

TEST(Runner, KillsAtTheTimeLimit) {
    RunOptions o;
    o.timeoutSeconds = 0.3;
    auto r = run({kShell, "-c", "sleep 30"}, o);
    EXPECT_TRUE(r.status.timedOut);
    EXPECT_LT(r.seconds, 5);
}

// A program is done when it ends, not when everything that holds its pipes ends: what it
// left behind is killed, and its output up to then is kept.
TEST(Runner, EndsWhatTheProgramLeavesRunning) {
    auto r = run({kShell, "-c", "sleep 60 & echo $!; echo started >&2"}, {"", 30});
    EXPECT_TRUE(r.status.ok()) << r.status.describe();
    EXPECT_LT(r.seconds, 10);
    EXPECT_EQ(r.err, "started\n");
    const auto pids = pidsIn(r.out);
    ASSERT_EQ(pids.size(), 1u) << r.out;
    EXPECT_TRUE(stopsRunning(pids[0]));
}

TEST(Runner, ReportsSignals) {
    auto r = run({kShell, "-c", "kill -SEGV $$"});
    EXPECT_TRUE(r.status.signaled);
    EXPECT_EQ(r.status.signal, SIGSEGV);
}

TEST(Runner, ChildStartsWithSigpipeAtDefault) {
    // "yes" writes for ever into a pipe whose reader is gone; only SIGPIPE ends it.
    auto r = run({kShell, "-c", "yes | head -c 1 >/dev/null; exit 0"}, {"", 10});
    EXPECT_TRUE(r.status.ok());
    EXPECT_FALSE(r.status.timedOut);
}

TEST(Runner, ChildStartsWithTheAddressSpaceLimit) {
    RunOptions o;
    o.addressSpaceLimitBytes = 64ull << 20;
    auto r = run({kShell, "-c", "ulimit -S -v; ulimit -H -v"}, o);  // in KB
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << r.err;
    EXPECT_EQ(r.out, "65536\n65536\n");
}

TEST(Runner, FindsABareNameInPath) {
    auto r = run({"sh", "-c", "echo found"});
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << r.err;
    EXPECT_EQ(r.out, "found\n");
}

TEST(Runner, ThrowsStartErrorNamingAProgramThatCannotStart) {
    try {
        run({"no-such-program-anywhere", "arg"});
        FAIL() << "no StartError";
    } catch (const procrun::StartError& e) {
        EXPECT_EQ(e.program(), "no-such-program-anywhere");
        EXPECT_EQ(e.error(), ENOENT);
        EXPECT_EQ(e.side(), "");
        EXPECT_STREQ(e.what(), "cannot start 'no-such-program-anywhere': No such file or directory");
    }
}

TEST(Interact, JoinsBothSidesCrosswise) {
    // The judge asks, the contestant answers with the number plus one.
    auto r = procrun::interact(
        {kShell, "-c", "echo 41; read x; echo got $x >&2; [ \"$x\" = 42 ] && exit 0; exit 1"},
        {kShell, "-c", "read n; echo $((n + 1))"}, 10);
    EXPECT_TRUE(r.judge.ok()) << r.judge.describe();
    EXPECT_TRUE(r.contestant.ok());
    EXPECT_EQ(r.judgeErr, "got 42\n");
}

TEST(Interact, ContestantDiesOfSigpipeWhenTheJudgeIsGone) {
    auto r = procrun::interact({kShell, "-c", "exit 1"}, {"/usr/bin/yes"}, 10);
    EXPECT_TRUE(r.judge.exited);
    EXPECT_EQ(r.judge.exitCode, 1);
    EXPECT_TRUE(r.contestant.signaled);
    EXPECT_EQ(r.contestant.signal, SIGPIPE);
}

TEST(Interact, KillsBothAtTheTimeLimit) {
    auto r = procrun::interact({kShell, "-c", "read x"}, {kShell, "-c", "read y"}, 0.3);
    EXPECT_TRUE(r.judge.timedOut);
    EXPECT_TRUE(r.contestant.timedOut);
}

// The judge is already running when the contestant fails: it is killed and reaped, and
// every pipe is closed, before the error comes back.
TEST(Interact, ContestantThatCannotStartEndsTheJudgeAndLeavesNothingOpen) {
    const size_t before = openDescriptors();
    const auto start = std::chrono::steady_clock::now();
    try {
        procrun::interact({kShell, "-c", "sleep 30"}, {"/nonexistent/contestant"}, 60);
        FAIL() << "no StartError";
    } catch (const procrun::StartError& e) {
        EXPECT_EQ(e.side(), "contestant");
        EXPECT_EQ(e.program(), "/nonexistent/contestant");
        EXPECT_EQ(e.error(), ENOENT);
        EXPECT_STREQ(e.what(),
                     "cannot start the contestant '/nonexistent/contestant': No such file or directory");
    }
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 5);
    EXPECT_EQ(openDescriptors(), before);
    errno = 0;
    EXPECT_EQ(waitpid(-1, nullptr, WNOHANG), -1);  // no child left, not even a zombie
    EXPECT_EQ(errno, ECHILD);
}

// Every way the two can end, with the tool's exit code, its summary lines and what reaches
// its standard error. The limit is one second; "sleep 100" outlives it.
TEST(InteractTool, RulesOnEveryEnding) {
    struct Case {
        const char* name;
        std::string judge, contestant;
        int exitCode;
        std::string summary, err;
    };
    const std::string judgeHeading = "== judge's standard error ==\n";
    const std::string contestantHeading = "== contestant's standard error ==\n";
    const Case cases[] = {
        {"both ended: the judge's code", "echo hi; read x; echo verdict >&2; exit 3", "read l; echo $l",
         3, "judge: exit 3\ncontestant: exit 0\n", judgeHeading + "verdict\n"},
        {"both ended, both wrote without a line end", "printf wrong >&2; exit 1",
         "printf Traceback >&2; exit 2", 1, "judge: exit 1\ncontestant: exit 2\n",
         judgeHeading + "wrong\n" + contestantHeading + "Traceback\n"},
        {"judge accepted, the contestant then exited with an error", "cat >/dev/null",
         "echo 'no such file' >&2; exit 2", 123, "judge: exit 0\ncontestant: exit 2\n",
         contestantHeading + "no such file\n"},
        {"judge accepted, the contestant then crashed", "read l; exit 0", "echo x; kill -SEGV $$", 123,
         "judge: exit 0\ncontestant: signal 11\n", ""},
        {"judge rejected, the contestant then crashed", "read l; exit 1", "echo x; read l; kill -SEGV $$",
         1, "judge: exit 1\ncontestant: signal 11\n", ""},
        {"judge accepted, contestant outlived the limit", "echo ok >&2; exit 0", "exec sleep 100", 124,
         "judge: exit 0\ncontestant: timed out\n", judgeHeading + "ok\n"},
        {"judge rejected, contestant outlived the limit", "read l; echo wrong >&2; exit 1",
         "echo x; exec sleep 100", 1, "judge: exit 1\ncontestant: timed out\n", judgeHeading + "wrong\n"},
        {"judge still running at the limit", "exec sleep 100", "echo bye >&2", 124,
         "judge: timed out\ncontestant: exit 0\n", contestantHeading + "bye\n"},
        {"neither ended", "sleep 100", "sleep 100", 124, "judge: timed out\ncontestant: timed out\n", ""},
        {"judge killed by a signal", "kill -9 $$", "cat >/dev/null", 125,
         "judge: signal 9\ncontestant: exit 0\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = run({tool("interact"), "--timeout", "1", kShell, "-c", c.judge, "--", kShell, "-c",
                      c.contestant});
        EXPECT_TRUE(r.status.exited);
        EXPECT_EQ(r.status.exitCode, c.exitCode);
        EXPECT_EQ(r.out.substr(0, c.summary.size()), c.summary) << r.out;
        EXPECT_EQ(r.err, c.err);
    }
}

// Both sides leave a process behind that holds their streams: the judge's stays on the
// contestant's input, the contestant's on the judge's input, which the judge reads to its
// end. Each is killed once its program ends, so the judge sees the end at once and the run
// is over long before the limit, with what both wrote before shown.
TEST(InteractTool, EndsWhatEitherSideLeavesRunning) {
    auto r = run({tool("interact"), "--timeout", "30", kShell, "-c",
                  "sleep 60 & echo $! >&2; cat >/dev/null; echo judged >&2", "--", kShell, "-c",
                  "sleep 60 & echo $! >&2; echo answer"},
                 {"", 60});
    EXPECT_EQ(r.status.exitCode, 0) << r.out << r.err;
    EXPECT_LT(r.seconds, 10);
    const std::string summary = "judge: exit 0\ncontestant: exit 0\n";
    EXPECT_EQ(r.out.substr(0, summary.size()), summary) << r.out;
    const auto wall = r.out.find("wall: ");
    ASSERT_NE(wall, std::string::npos) << r.out;
    EXPECT_LT(std::stod(r.out.substr(wall + 6)), 10) << r.out;
    EXPECT_NE(r.err.find("judged\n== contestant's standard error ==\n"), std::string::npos) << r.err;
    const auto pids = pidsIn(r.err);
    ASSERT_EQ(pids.size(), 2u) << r.err;
    for (pid_t pid : pids) EXPECT_TRUE(stopsRunning(pid)) << pid;
}

TEST(InteractTool, RejectsAMissingContestant) {
    auto r = run({tool("interact"), kShell});
    testing_support::expectRefusal(
        r, 126, "usage: interact [--timeout SECONDS] JUDGE [ARGS...] -- CONTESTANT [ARGS...]\n");
}

// A file laid out below a scratch directory: a regular file with a mode, or, when linkTo
// is set, a symbolic link to it.
struct Entry {
    std::string path;
    std::string content;
    mode_t mode = 0644;
    std::string linkTo;
};

void layOut(const ScratchDir& dir, const std::vector<Entry>& entries) {
    for (const auto& e : entries) {
        const std::string path = dir.file(e.path);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        if (!e.linkTo.empty()) {
            std::filesystem::create_symlink(e.linkTo, path);
            continue;
        }
        testing_support::writeFile(path, e.content);
        ASSERT_EQ(chmod(path.c_str(), e.mode), 0);
    }
}

// Runs the interact tool (time limit 30 s) as a shell in `dir` would, with pathPrefix put
// before the inherited PATH ("bin:" adds dir/bin, ":" the current directory); without a
// prefix, PATH is unset.
procrun::RunResult interactTool(const std::string& dir, const std::optional<std::string>& pathPrefix,
                                const std::vector<std::string>& args) {
    std::vector<std::string> argv{
        kShell, "-c",
        "cd \"$1\" || exit 99\n"
        "if [ \"$2\" = -u ]; then unset PATH; else PATH=\"$2$PATH\"; export PATH; fi\n"
        "shift 2\n"
        "exec \"$@\"\n",
        "sh", dir, pathPrefix.value_or("-u"), tool("interact"), "--timeout", "30"};
    argv.insert(argv.end(), args.begin(), args.end());
    return run(argv, {"", 60});
}

TEST(InteractTool, FindsTheJudgeAndTheContestantThroughPath) {
    ScratchDir dir;
    testing_support::writeFile(dir.file("test.txt"), "5\n5 0 7 1 2\n");
    const std::string binDir =
        std::filesystem::path(testing_support::bin("hiddenarray-solution")).parent_path().string();
    auto r = interactTool(dir.path(), binDir + ":",
                          {"hiddenarray-interactor", "test.txt", "out.txt", "--", "hiddenarray-solution"});
    EXPECT_EQ(r.status.exitCode, 0) << r.status.describe() << r.out;
    EXPECT_EQ(r.err, "== judge's standard error ==\nok Array was guessed correctly\n");
    EXPECT_EQ(testing_support::readFile(dir.file("out.txt")), "5 0 7 1 2 ");
}

// A contestant that answers one more than it is sent; without "#!", so exec refuses it and
// it runs by /bin/sh.
const char kPlusOne[] = "read n; echo $((n + 1))\n";

TEST(InteractTool, FindsTheContestantAsAShellDoes) {
    struct Form {
        const char* what;
        std::vector<Entry> files;
        std::optional<std::string> pathPrefix;
        std::vector<std::string> contestant;
    };
    const std::vector<Form> forms = {
        {"an interpreter from PATH with a script", {{"plus.sh", kPlusOne}}, "", {"sh", "plus.sh"}},
        {"a path to a script without #!", {{"plus", kPlusOne, 0755}}, "", {"./plus"}},
        {"a bare name in a PATH directory", {{"bin/plus", kPlusOne, 0755}}, "bin:", {"plus"}},
        {"a bare name past one without execute permission",
         {{"denied/plus", kPlusOne, 0644}, {"bin/plus", kPlusOne, 0755}}, "denied:bin:", {"plus"}},
        {"a bare name past an entry that is no directory",
         {{"file", ""}, {"bin/plus", kPlusOne, 0755}}, "file:bin:", {"plus"}},
        {"a bare name in the current directory, an empty entry", {{"plus", kPlusOne, 0755}}, ":", {"plus"}},
        {"PATH unset: sh from /bin", {{"plus.sh", kPlusOne}}, std::nullopt, {"sh", "plus.sh"}},
    };
    for (const auto& f : forms) {
        SCOPED_TRACE(f.what);
        ScratchDir dir;
        layOut(dir, f.files);
        std::vector<std::string> args{"sh", "-c", "echo 41; read x; [ \"$x\" = 42 ]", "--"};
        args.insert(args.end(), f.contestant.begin(), f.contestant.end());
        auto r = interactTool(dir.path(), f.pathPrefix, args);
        EXPECT_EQ(r.status.exitCode, 0) << r.status.describe() << r.err;
        EXPECT_NE(r.out.find("judge: exit 0\ncontestant: exit 0\n"), std::string::npos) << r.out;
    }
}

// One line names the side, the program and the reason; exit 127 at once. The other side is
// a 30-second sleep: ended at once only when it was killed, or never started.
TEST(InteractTool, ReportsAProgramThatCannotStart) {
    struct Failure {
        const char* what;
        std::vector<Entry> files;
        std::string pathPrefix;
        std::vector<std::string> judge, contestant;
        std::string err;
    };
    const std::vector<std::string> sleeps{"sleep", "30"};
    const std::string contestant = "interact: cannot start the contestant ";
    const std::string judge = "interact: cannot start the judge ";
    const std::vector<Failure> failures = {
        {"a contestant's bare name found nowhere", {}, "", sleeps, {"no-such-contestant"},
         contestant + "'no-such-contestant': No such file or directory\n"},
        {"a missing contestant path", {}, "", sleeps, {"./missing", "arg"},
         contestant + "'./missing': No such file or directory\n"},
        {"a contestant without execute permission", {{"sol.txt", kPlusOne}}, "", sleeps, {"./sol.txt"},
         contestant + "'./sol.txt': Permission denied\n"},
        {"a contestant's bare name found only without execute permission",
         {{"denied/plus", kPlusOne}}, "denied:", sleeps, {"plus"}, contestant + "'plus': Permission denied\n"},
        {"a search that stops at an error other than absence",
         {{"loop/plus", "", 0644, "plus"}, {"bin/plus", kPlusOne, 0755}}, "loop:bin:", sleeps, {"plus"},
         contestant + "'plus': Too many levels of symbolic links\n"},
        {"a missing judge", {}, "", {"./missing-judge", "test.txt"}, sleeps,
         judge + "'./missing-judge': No such file or directory\n"},
        {"a judge without execute permission", {{"judge.txt", "exit 0\n"}}, "", {"./judge.txt"}, sleeps,
         judge + "'./judge.txt': Permission denied\n"},
    };
    for (const auto& f : failures) {
        SCOPED_TRACE(f.what);
        ScratchDir dir;
        layOut(dir, f.files);
        std::vector<std::string> args = f.judge;
        args.push_back("--");
        args.insert(args.end(), f.contestant.begin(), f.contestant.end());
        auto r = interactTool(dir.path(), f.pathPrefix, args);
        testing_support::expectRefusal(r, 127, f.err);
        EXPECT_LT(r.seconds, 5);
    }
}

// Every call that names no command is a usage error; a command that runs passes its own
// streams and exit code through, with one figures line headed by the label.
TEST(Measure, CommandLine) {
    const std::string usage = "usage: measure [--label TEXT] COMMAND [ARGS...]\n";
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int exitCode;
        std::string out;
        std::string err;  // exact, or the start of the figures line when figures is set
        bool figures;
    };
    const std::vector<Case> cases = {
        {"no arguments", {}, 2, "", usage, false},
        {"--label alone", {"--label"}, 2, "", usage, false},
        {"--label and its text, no command", {"--label", "X"}, 2, "", usage, false},
        {"--label, its text and a command", {"--label", "X", kShell, "-c", "echo out; echo e >&2; exit 5"}, 5,
         "out\n", "e\nX ", true},
        {"a command without a label", {kShell, "-c", "exit 0"}, 0, "", kShell + " ", true},
        {"a command that cannot be started", {"--label", "x", "no-such-program-anywhere", "arg"}, 127, "",
         "measure: cannot start 'no-such-program-anywhere': No such file or directory\n", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> args = {tool("measure")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        auto r = run(args);
        if (!c.figures) {
            testing_support::expectRefusal(r, c.exitCode, c.err);
            continue;
        }
        EXPECT_TRUE(r.status.exited) << r.status.describe();
        EXPECT_EQ(r.status.exitCode, c.exitCode);
        EXPECT_EQ(r.out, c.out);
        EXPECT_EQ(r.err.rfind(c.err, 0), 0u) << r.err;
        EXPECT_NE(r.err.find(" wall "), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n', c.err.size()), r.err.size() - 1) << r.err;
    }
}

// 150000 levels of about 1 KB need some 150 MB: far past the usual 8 MB.
TEST(BigStack, DeepRecursionWorksWhenStartedWithEightMegabytes) {
    RunOptions o;
    o.stackLimitBytes = 8ull << 20;
    o.timeoutSeconds = 60;
    auto r = run({STACK_PROBE, "150000"}, o);
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << r.err;
    EXPECT_EQ(r.out, "0\n");
}

// The re-execution with a 256 MB stack reserves no address space by itself: under a
// judge's memory limit the program starts, and its stack counts only as far as it is used.
TEST(BigStack, DeepRecursionWorksUnderAnAddressSpaceLimit) {
    if (testing_support::kSanitizedBuild)
        GTEST_SKIP() << "AddressSanitizer cannot start under a 512 MB address-space limit";
    RunOptions o;
    o.stackLimitBytes = 8ull << 20;
    o.addressSpaceLimitBytes = 512ull << 20;
    o.timeoutSeconds = 60;
    auto r = run({STACK_PROBE, "150000"}, o);
    EXPECT_TRUE(r.status.ok()) << r.status.describe() << r.err;
    EXPECT_EQ(r.out, "0\n");
}

TEST(BigStack, TheSameRecursionOverflowsWithoutIt) {
    RunOptions o;
    o.stackLimitBytes = 8ull << 20;
    o.timeoutSeconds = 60;
    auto r = run({STACK_PROBE_PLAIN, "150000"}, o);
    EXPECT_FALSE(r.status.ok());
}

}  // namespace
