// Writes a shares test of n positions: a random first amount and one random amount shared
// by every other position, so the sharing always settles.
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "testlib.h"

using namespace std;

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 2) {
        cerr << "shares-gen: expected the number of positions n as the first argument\n";
        return 1;
    }
    int n = 0;
    try {
        n = stoi(argv[1]);
    } catch (const invalid_argument&) {
        cerr << "shares-gen: n must be a decimal integer, got \"" << argv[1] << "\"\n";
        return 1;
    } catch (const out_of_range&) {
        cerr << "shares-gen: n is out of range: \"" << argv[1] << "\"\n";
        return 1;
    }
    if (n < 1) {
        cerr << "shares-gen: n must be at least 1, got " << n << "\n";
        return 1;
    }

    cout << n << "\n";
    vector<int> a((size_t)n + 1, 0);
    a[1] = rnd.next(1, 1000000000);
    int v = rnd.next(1, 1000000000);
    for (int k = 2; k <= n; k++) a[k] = v;
    for (int k = 1; k <= n; k++) {
        cout << a[k];
        if (k < n) cout << " ";
    }
    cout << "\n";
    return 0;
}
