// Recurses the given number of levels with about 1 KB of stack per level.
#include <cstdio>
#include <cstdlib>

namespace {

// Hands the frame's address to code the optimiser cannot see into, which may read or write
// any byte of it: so every level keeps the whole array on its stack.
inline void escape(unsigned char* frame) { asm volatile("" : : "r"(frame) : "memory"); }

int dive(int depth) {
    unsigned char frame[1000];
    frame[0] = static_cast<unsigned char>(depth);
    escape(frame);
    if (depth == 0) return frame[0];
    const int below = dive(depth - 1);
    escape(frame);  // the frame is still in use after the call: no tail call, no reuse
    return below + frame[0];
}

}  // namespace

int main(int argc, char** argv) {
    int depth = argc > 1 ? std::atoi(argv[1]) : 0;
    std::printf("%d\n", dive(depth) & 1);
    return 0;
}
