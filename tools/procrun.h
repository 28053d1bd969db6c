// Stand-ins for the judging system's two roads, used by the tests and by tools/interact:
// run one program on a given standard input, or join an interactive program to its judge.
#pragma once

#include <stdexcept>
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
    double seconds = 0;  // wall time, until the program ended
};

// A program that could not be started: no such file, no permission to execute it, and so
// on. Nothing of it ran. Thrown only after every process already started for the call has
// been killed and reaped and every pipe closed.
class StartError : public std::runtime_error {
public:
    // side: "judge" or "contestant" from interact(), empty from run().
    StartError(std::string program, int error, std::string side = "");
    const std::string& program() const { return program_; }  // the name as given
    int error() const { return error_; }                     // errno of the failed exec
    const std::string& side() const { return side_; }

private:
    std::string program_;
    int error_;
    std::string side_;
};

// How both run() and interact() find a program, as a shell or execvp does: a name with a
// '/' is a path; a bare name is looked for in each PATH entry in turn (an empty entry is
// the current directory; without PATH, "/bin:/usr/bin"). A file that cannot be executed
// is passed over, and reported only when nothing after it can be; a file exec rejects as
// no executable format (a script without "#!") is run by /bin/sh.

// Each program runs in a process group of its own. Once the program has ended, whatever it
// left running in that group is killed, and what its pipes hold by then is all that is
// read of them: nothing waits for a process that took them along.

// Runs argv[0] with the arguments argv[1..]. Throws StartError when it cannot be started.
RunResult run(const std::vector<std::string>& argv, const RunOptions& options = {});

struct InteractResult {
    Status judge;
    Status contestant;
    std::string judgeErr;
    std::string contestantErr;
    double seconds = 0;  // wall time, until both programs ended
};

// Joins the two programs crosswise: each one's standard output is the other's standard
// input. Both start with SIGPIPE at its default action. When the time limit passes, both
// are killed. Standard error of each is collected. The judge is started first; when the
// contestant then cannot be started, the judge is killed and StartError names the side.
InteractResult interact(const std::vector<std::string>& judge,
                        const std::vector<std::string>& contestant,
                        double timeoutSeconds = 20);

}  // namespace procrun
