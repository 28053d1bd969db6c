// The spiral solutions built into the test binary, so that a test can put many thousands
// of walks to them without starting a process per walk.
#pragma once

#include <string>

namespace spiral_in_process {

using Entry = int (*)();

extern const Entry reference;  // spiral-solution
extern const Entry slow;       // spiral-solution-slow
extern const Entry segments;   // spiral-solution-segments
extern const Entry ruleD;      // spiral-solution-d
extern const Entry ruleC;      // spiral-solution-c
extern const Entry ruleB;      // spiral-solution-b
extern const Entry wrong;      // spiral-solution-wrong

struct Outcome {
    int exitCode;
    std::string out;
    std::string err;
};

// Runs a solution's main with std::cin reading `input` and std::cout and std::cerr
// writing into the returned texts; both streams are restored afterwards. Not reentrant.
Outcome run(Entry entry, const std::string& input);

}  // namespace spiral_in_process
