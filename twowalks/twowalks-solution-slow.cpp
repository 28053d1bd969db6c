// Two alternating walks: makes every step of both walks, collects the positions in an
// ordered set and prints its size. Slow on purpose: one insertion per step.
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <new>
#include <set>

using namespace std;

// Positions wrap around modulo 2^32.
int step(int p, int by) { return (int)((unsigned)p + (unsigned)by); }

void solve() {
    int stepA = 0, stepB = 0, timesA = 0, timesB = 0;
    cin >> stepA >> stepB >> timesA >> timesB;
    set<int> seen;

    // Every position reached holds one node of the set: with counts too large for memory
    // the walks end in a refusal of the test rather than an abort.
    try {
        // First walk: A, B, A, B, ...
        int p = 0, c = timesA, d = timesB;
        while (true) {
            if (c < 0 || d < 0) break;
            if (c == 0) break;
            p = step(p, stepA);
            seen.insert(p);
            c--;
            if (d == 0) break;
            p = step(p, stepB);
            seen.insert(p);
            d--;
        }

        // Second walk: B, A, B, A, ...
        p = 0, c = timesA, d = timesB;
        while (true) {
            if (c < 0 || d < 0) break;
            if (d == 0) break;
            p = step(p, stepB);
            seen.insert(p);
            d--;
            if (c == 0) break;
            p = step(p, stepA);
            seen.insert(p);
            c--;
        }
    } catch (const bad_alloc&) {
        seen.clear();  // give the memory back before reporting
        cerr << "twowalks-solution-slow: no memory for the positions of walks with timesA = "
             << timesA << " and timesB = " << timesB << "\n";
        exit(1);
    }

    cout << seen.size();
}

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    srand(time(0));
    solve();
    return 0;
}
