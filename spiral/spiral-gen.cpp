// Writes a spiral test whose lengths form an expanding walk: steps 0, 2, 4, ... take the
// running values of one sum of random draws and steps 1, 3, 5, ... those of another, so
// every step is longer than the step two before it; only the last step has a free length.
// Such a walk never touches itself.
//   spiral-gen n
#include "testlib.h"

#include <climits>
#include <iostream>
#include <stdexcept>
#include <string>

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 2) quitf(_fail, "%s", "expected the number of steps n as the first argument");
    int n = 0;
    try {
        n = stoi(argv[1]);
    } catch (const invalid_argument&) {
        quitf(_fail, "n must start with a decimal integer, got \"%s\"", argv[1]);
    } catch (const out_of_range&) {
        quitf(_fail, "n = \"%s\" is outside the signed 32-bit range", argv[1]);
    }

    // The test is built whole before it is written, so that a refused run writes nothing.
    string test = to_string(n) + "\n";
    long long oddSum = 0, evenSum = 0;
    for (int p = 1; p < n; p++) {
        int d = rnd.next(1, 10000);
        long long& sum = p % 2 == 1 ? oddSum : evenSum;
        sum += d;
        // Up to n = 429497 the sums cannot get there; beyond, a length could not be read
        // as a signed 32-bit integer.
        if (sum > INT_MAX)
            quitf(_fail, "n = %d is too large: the length at position %d passes %d", n, p, INT_MAX);
        test += to_string(sum);
        test += ' ';
    }
    test += to_string(rnd.next(1, 1000000000));
    test += '\n';
    cout << test;
    return 0;
}
