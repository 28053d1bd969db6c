// Helpers shared by the test suites: where the built programs are, running them, and
// scratch files.
#pragma once

#include <string>
#include <vector>

#include "procrun.h"

namespace testing_support {

// Path of a built program in build/bin (or of a tool in build/tools).
std::string bin(const std::string& program);
std::string tool(const std::string& name);
// Path below the source tree, e.g. "../shared" data the tests read.
std::string sourcePath(const std::string& relative);

// Runs a built program with arguments and standard input.
procrun::RunResult runProgram(const std::string& program, const std::vector<std::string>& args = {},
                              const std::string& input = "", double timeoutSeconds = 20);

// The same with every run option (memory limit, stack limit, time limit) given; the
// program's path is filled in from its name.
procrun::RunResult runProgram(const std::string& program, const std::vector<std::string>& args,
                              const procrun::RunOptions& options);

// A judge's memory limit for the tests of counts too large for memory.
constexpr unsigned long long kTwoGigabytes = 2ULL << 30;

// Whether the programs are built with the sanitizers (-DSANITIZE=ON). AddressSanitizer
// cannot start under a small address-space limit, and it ends a run on a failed allocation
// itself instead of letting std::bad_alloc reach the program, so tests of those refusals
// are skipped there.
constexpr bool kSanitizedBuild =
#ifdef CONTEST_SANITIZED
    true;
#else
    false;
#endif

// Skips the calling test in a sanitized build: it needs runs under an address-space limit.
#define SKIP_MEMORY_LIMITED_RUNS_WHEN_SANITIZED()                                           \
    if (testing_support::kSanitizedBuild)                                                   \
    GTEST_SKIP() << "AddressSanitizer neither starts under a small address-space limit nor " \
                    "lets a failed allocation throw std::bad_alloc"

// A refused run: it exited with `exitCode`, wrote nothing on standard output and exactly
// `err` on standard error.
void expectRefusal(const procrun::RunResult& r, int exitCode, const std::string& err);

// A fresh empty directory for the calling test, removed by the caller's ScratchDir.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& content);
bool fileExists(const std::string& path);

// A test of the common layout: the count on its own line, then the values on one line,
// separated by single spaces.
template <typename T>
std::string countedValues(const std::vector<T>& values) {
    std::string s = std::to_string(values.size()) + "\n";
    for (size_t i = 0; i < values.size(); i++) s += (i ? " " : "") + std::to_string(values[i]);
    return s + "\n";
}

// Command-line arguments shown in a failure trace, each in brackets so blanks stay visible.
std::string describeArgs(const std::vector<std::string>& args);

// The lines of a program's output, each without its "\n"; a last line without its line end
// is a test failure (every test format ends its lines).
std::vector<std::string> splitLines(const std::string& text);

}  // namespace testing_support
