// interact: joins an interactive program and its judge side crosswise, as a judging
// system does, and reports how both ended.
//
//   interact [--timeout SECONDS] JUDGE [ARGS...] -- CONTESTANT [ARGS...]
//
// JUDGE and CONTESTANT are found as a shell finds them: a name with a '/' is a path, a bare
// name is looked up in PATH; a script without "#!" is run by /bin/sh. The time limit is 20
// seconds unless given. The judge's standard error is passed through; a summary follows on
// standard output. Exit codes, apart from a judge's own verdicts:
//   the judge's exit code   when the judge exited by itself
//   124                     the time limit was reached; both were killed
//   125                     the judge was killed by a signal
//   126                     usage error, or this tool failed (pipe, fork, ...)
//   127                     the judge or the contestant could not be started; one line
//                           on standard error says which, its name and why, e.g.
//                           "interact: cannot start the contestant 'sol': No such file or directory"
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "procrun.h"

namespace {

constexpr int kTimedOut = 124;
constexpr int kJudgeSignaled = 125;
constexpr int kToolFailed = 126;  // also a usage error
constexpr int kCannotStart = 127;

int usage() {
    std::cerr << "usage: interact [--timeout SECONDS] JUDGE [ARGS...] -- CONTESTANT [ARGS...]\n";
    return kToolFailed;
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
    std::cerr << r.judgeErr;
    std::cout << "judge: " << r.judge.describe() << "\n"
              << "contestant: " << r.contestant.describe() << "\n"
              << "wall: " << r.seconds << " s\n"
              << "judge cpu: " << r.judge.cpuSeconds << " s, peak " << r.judge.peakRssKb / 1024.0
              << " MB\n"
              << "contestant cpu: " << r.contestant.cpuSeconds << " s, peak "
              << r.contestant.peakRssKb / 1024.0 << " MB\n";
    if (r.judge.timedOut || r.contestant.timedOut) return kTimedOut;
    return r.judge.exited ? r.judge.exitCode : kJudgeSignaled;
}
