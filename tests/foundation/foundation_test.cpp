// The process runner and crosswise joiner used by all suites, and the 256 MB stack.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cerrno>
#include <chrono>
#include <filesystem>

#include "programs.h"

using procrun::run;
using procrun::RunOptions;

namespace {

const std::string kShell = "/bin/sh";

size_t openDescriptors() {
    size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator("/proc/self/fd")) n += e.exists() ? 1 : 0;
    return n;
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

TEST(InteractTool, ReportsBothEndingsAndPassesTheJudgeExitCode) {
    auto r = run({testing_support::tool("interact"), "--timeout", "10", kShell, "-c",
                  "echo hi; read x; echo verdict >&2; exit 3", "--", kShell, "-c", "read l; echo $l"});
    EXPECT_EQ(r.status.exitCode, 3);
    EXPECT_EQ(r.err, "verdict\n");
    EXPECT_NE(r.out.find("judge: exit 3\ncontestant: exit 0\n"), std::string::npos) << r.out;
}

TEST(InteractTool, RejectsAMissingContestant) {
    auto r = run({testing_support::tool("interact"), kShell});
    EXPECT_EQ(r.status.exitCode, 2);
    EXPECT_NE(r.err.find("usage"), std::string::npos);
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
