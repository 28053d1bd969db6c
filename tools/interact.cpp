// interact: joins an interactive program and its judge side crosswise, as a judging
// system does, and reports how both ended.
//
//   interact [--timeout SECONDS] JUDGE [ARGS...] -- CONTESTANT [ARGS...]
//
// JUDGE and CONTESTANT are found as a shell finds them: a name with a '/' is a path, a bare
// name is looked up in PATH; a script without "#!" is run by /bin/sh. The time limit is 20
// seconds unless given. Once a program has ended, whatever it left running in its process
// group is killed and its streams are not waited on. Both programs' standard error is
// passed on once they have ended, each non-empty block under its own heading line
// ("== judge's standard error ==", then "== contestant's standard error =="); a summary
// follows on standard output, its wall time the time until both ended.
//
// The exit code is the ruling a judging system makes. A judge that ended by itself has
// judged the dialogue; its rejection stands whatever the contestant then does, but its
// acceptance does not: a contestant that fails, or does not end in time, fails on its own.
//   judge exited with E != 0                              E
//   judge exited with 0, contestant exited with 0         0
//   judge exited with 0, contestant ended by itself with
//       another exit code or by a signal                  123
//   judge exited with 0, contestant killed at limit       124
//   judge still running at the limit (both killed)        124
//   judge killed by a signal before the limit             125
//   usage error, or this tool failed (pipe, fork, ...)    126
//   the judge or the contestant could not be started      127; one line on standard error
//       says which, its name and why, e.g.
//       "interact: cannot start the contestant 'sol': No such file or directory"
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "procrun.h"

namespace {

constexpr int kContestantFailed = 123;
constexpr int kTimedOut = 124;
constexpr int kJudgeSignaled = 125;
constexpr int kToolFailed = 126;  // also a usage error
constexpr int kCannotStart = 127;

int usage() {
    std::cerr << "usage: interact [--timeout SECONDS] JUDGE [ARGS...] -- CONTESTANT [ARGS...]\n";
    return kToolFailed;
}

// One program's standard error under its heading; nothing when it wrote none. The text is
// ended with a line end when it has none, so that the next heading starts a line.
void printBlock(const char* side, const std::string& text) {
    if (text.empty()) return;
    std::cerr << "== " << side << "'s standard error ==\n" << text;
    if (text.back() != '\n') std::cerr << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    double timeout = 20;
    int i = 1;
    if (i < argc && std::string(argv[i]) == "--timeout") {
        if (i + 1 >= argc) return usage();
        char* end = nullptr;
        timeout = std::strtod(argv[i + 1], &end);
        if (*end != '\0' || !(timeout > 0)) return usage();
        i += 2;
    }
    std::vector<std::string> judge, contestant;
    bool sep = false;
    for (; i < argc; ++i) {
        std::string a = argv[i];
        if (!sep && a == "--") {
            sep = true;
            continue;
        }
        (sep ? contestant : judge).push_back(a);
    }
    if (judge.empty() || contestant.empty()) return usage();

    procrun::InteractResult r;
    try {
        r = procrun::interact(judge, contestant, timeout);
    } catch (const procrun::StartError& e) {
        std::cerr << "interact: " << e.what() << "\n";
        return kCannotStart;
    } catch (const std::exception& e) {
        std::cerr << "interact: " << e.what() << "\n";
        return kToolFailed;
    }
    printBlock("judge", r.judgeErr);
    printBlock("contestant", r.contestantErr);
    std::cout << "judge: " << r.judge.describe() << "\n"
              << "contestant: " << r.contestant.describe() << "\n"
              << "wall: " << r.seconds << " s\n"
              << "judge cpu: " << r.judge.cpuSeconds << " s, peak " << r.judge.peakRssKb / 1024.0
              << " MB\n"
              << "contestant cpu: " << r.contestant.cpuSeconds << " s, peak "
              << r.contestant.peakRssKb / 1024.0 << " MB\n";
    if (r.judge.timedOut) return kTimedOut;
    if (!r.judge.exited) return kJudgeSignaled;
    if (r.judge.exitCode != 0) return r.judge.exitCode;
    if (r.contestant.timedOut) return kTimedOut;
    return r.contestant.ok() ? 0 : kContestantFailed;
}
