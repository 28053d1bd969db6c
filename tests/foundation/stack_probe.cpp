// Recurses the given number of levels with about 1 KB of stack per level.
#include <cstdio>
#include <cstdlib>

static int dive(int depth) {
    volatile char frame[1000];
    frame[0] = static_cast<char>(depth);
    if (depth == 0) return frame[0];
    return dive(depth - 1) + frame[0];
}

int main(int argc, char** argv) {
    int depth = argc > 1 ? std::atoi(argv[1]) : 0;
    std::printf("%d\n", dive(depth) & 1);
    return 0;
}
