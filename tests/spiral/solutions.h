// The seven spiral solutions and the layout of their answers.
#pragma once

#include <string>

#include "in_process.h"

namespace spiral_solutions {

struct Solution {
    const char* name;
    bool lineEnd;  // whether the answer word is followed by "\n"
    spiral_in_process::Entry entry;
};

inline const Solution kAll[] = {
    {"spiral-solution", true, spiral_in_process::reference},
    {"spiral-solution-slow", true, spiral_in_process::slow},
    {"spiral-solution-segments", false, spiral_in_process::segments},
    {"spiral-solution-d", false, spiral_in_process::ruleD},
    {"spiral-solution-c", false, spiral_in_process::ruleC},
    {"spiral-solution-b", true, spiral_in_process::ruleB},
    {"spiral-solution-wrong", true, spiral_in_process::wrong},
};

inline std::string answer(const Solution& s, bool yes) {
    return std::string(yes ? "YES" : "NO") + (s.lineEnd ? "\n" : "");
}

}  // namespace spiral_solutions
