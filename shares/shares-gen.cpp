// Writes a shares test of n positions: a random first amount and one random amount shared
// by every other position, so the sharing always settles.
//   shares-gen n
#include <iostream>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "testlib.h"

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 2) quitf(_fail, "%s", "expected the number of positions n as the first argument");
    int n = 0;
    try {
        n = stoi(argv[1]);
    } catch (const invalid_argument&) {
        quitf(_fail, "n must start with a decimal integer, got \"%s\"", argv[1]);
    } catch (const out_of_range&) {
        quitf(_fail, "n = \"%s\" is outside the signed 32-bit range", argv[1]);
    }
    if (n < 1) quitf(_fail, "n must be at least 1, got %d", n);

    // The amounts are held before anything is written, so that a count too large for
    // memory is refused with no part of the test on standard output.
    vector<int> a;
    try {
        a.assign((size_t)n + 1, 0);
    } catch (const bad_alloc&) {
        quitf(_fail, "n = %d is too large: no memory for its amounts", n);
    } catch (const length_error&) {
        quitf(_fail, "n = %d is too large: no memory for its amounts", n);
    }

    cout << n << "\n";
    a[1] = rnd.next(1, 1000000000);
    int v = rnd.next(1, 1000000000);
    // A 64-bit counter, so that n = 2147483647 ends the loops instead of overflowing.
    for (long long k = 2; k <= n; k++) a[k] = v;
    for (long long k = 1; k <= n; k++) {
        cout << a[k];
        if (k < n) cout << " ";
    }
    cout << "\n";
    return 0;
}
