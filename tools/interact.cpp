// interact: joins an interactive program and its judge side crosswise, as a judging
// system does, and reports how both ended.
//
//   interact [--timeout SECONDS] JUDGE [ARGS...] -- CONTESTANT [ARGS...]
//
// The judge's standard error is passed through; a summary follows on standard output.
// The exit code is the judge's, or 124 when the time limit was reached.
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "procrun.h"

namespace {

int usage() {
    std::cerr << "usage: interact [--timeout SECONDS] JUDGE [ARGS...] -- CONTESTANT [ARGS...]\n";
    return 2;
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
    } catch (const std::exception& e) {
        std::cerr << "interact: " << e.what() << "\n";
        return 2;
    }
    std::cerr << r.judgeErr;
    std::cout << "judge: " << r.judge.describe() << "\n"
              << "contestant: " << r.contestant.describe() << "\n"
              << "wall: " << r.seconds << " s\n"
              << "judge cpu: " << r.judge.cpuSeconds << " s, peak " << r.judge.peakRssKb / 1024.0
              << " MB\n"
              << "contestant cpu: " << r.contestant.cpuSeconds << " s, peak "
              << r.contestant.peakRssKb / 1024.0 << " MB\n";
    if (r.judge.timedOut || r.contestant.timedOut) return 124;
    return r.judge.exited ? r.judge.exitCode : 125;
}
