// Each solution's source is compiled here inside a namespace of its own: its main becomes
// an ordinary function, and the helpers that two solutions share by name (segment, inter,
// checkIntersection) do not collide. The standard headers are included first, so that
// their include guards keep them out of the namespaces.
#include "in_process.h"

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <new>
#include <sstream>
#include <stdexcept>
#include <utility>
#include <vector>

namespace spiral_reference {
#include "spiral-solution.cpp"
}
namespace spiral_slow {
#include "spiral-solution-slow.cpp"
}
namespace spiral_segments {
#include "spiral-solution-segments.cpp"
}
namespace spiral_d {
#include "spiral-solution-d.cpp"
}
namespace spiral_c {
#include "spiral-solution-c.cpp"
}
namespace spiral_b {
#include "spiral-solution-b.cpp"
}
namespace spiral_wrong {
#include "spiral-solution-wrong.cpp"
}

namespace spiral_in_process {

const Entry reference = &spiral_reference::main;
const Entry slow = &spiral_slow::main;
const Entry segments = &spiral_segments::main;
const Entry ruleD = &spiral_d::main;
const Entry ruleC = &spiral_c::main;
const Entry ruleB = &spiral_b::main;
const Entry wrong = &spiral_wrong::main;

Outcome run(Entry entry, const std::string& input) {
    // One pair of string buffers serves every run: building fresh streams per run would
    // cost more than the runs themselves.
    static std::stringbuf in, out, err;
    in.str(input);
    out.str("");
    err.str("");
    std::streambuf* oldIn = std::cin.rdbuf(&in);  // also clears the state flags
    std::streambuf* oldOut = std::cout.rdbuf(&out);
    std::streambuf* oldErr = std::cerr.rdbuf(&err);
    int code = entry();
    std::cout.flush();
    std::cin.rdbuf(oldIn);
    std::cout.rdbuf(oldOut);
    std::cerr.rdbuf(oldErr);
    return {code, out.str(), err.str()};
}

}  // namespace spiral_in_process
