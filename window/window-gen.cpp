// Overloaded trailing window: prints the one maximal test. Nothing is drawn, so every
// command line gives the same test: 100000 values of 10^9 whose total is exactly w = 10^14,
// with a window as long as the sequence.
#include <iostream>

#include "testlib.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);

    const int n = 100000;
    const int p = 100000;
    const long long w = 100000000000000LL;
    const int value = 1000000000;

    std::cout << n << ' ' << p << ' ' << w << '\n';
    std::cout << value;
    for (int i = 1; i < n; i++) std::cout << ' ' << value;
    std::cout << '\n';
    return 0;
}
