// Stand-ins for the judging system's two roads, used by the tests and by tools/interact:
// run one program on a given standard input, or join an interactive program to its judge.
#pragma once

#include <string>
#include <vector>

namespace procrun {

// How a child process ended.
struct Status {
    bool exited = false;    // ended through exit(); exitCode is valid
    int exitCode = -1;
    bool signaled = false;  // killed by a signal; signal is valid
    int signal = 0;
    bool timedOut = false;  // killed by us at the time limit
    double cpuSeconds = 0;  // user + system time of the process
    long peakRssKb = 0;     // peak resident memory

    bool ok() const { return exited && exitCode == 0; }
    std::string describe() const;  // "exit 0", "signal 13", "timed out"
};

struct RunOptions {
    std::string input;           // bytes written to the child's standard input, then closed
    double timeoutSeconds = 20;  // wall time, after which the child is killed
    // When non-zero, the soft RLIMIT_STACK the child starts with (e.g. 8 MB, to show that a
    // program needs nothing from its caller to get its own stack).
    unsigned long long stackLimitBytes = 0;
    // When non-zero, the RLIMIT_AS (soft and hard) the child starts with: a judge's memory
    // limit, under which an allocation too large for it fails instead of succeeding.
    unsigned long long addressSpaceLimitBytes = 0;
};

struct RunResult {
    Status status;
    std::string out;
    std::string err;
    double seconds = 0;  // wall time
};

// Runs argv[0] (a path) with the arguments argv[1..].
RunResult run(const std::vector<std::string>& argv, const RunOptions& options = {});

struct InteractResult {
    Status judge;
    Status contestant;
    std::string judgeErr;
    std::string contestantErr;
    double seconds = 0;
};

// Joins the two programs crosswise: each one's standard output is the other's standard
// input. Both start with SIGPIPE at its default action. When the time limit passes, both
// are killed. Standard error of each is collected.
InteractResult interact(const std::vector<std::string>& judge,
                        const std::vector<std::string>& contestant,
                        double timeoutSeconds = 20);

}  // namespace procrun
