// Decides from the lengths alone: the walk counts as free of contact when every step from
// step 2 to the next-to-last is longer than the step two before it (growth), or when every
// step from step 3 on is shorter than the step two before it (shrinking).
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

using namespace std;

// The count read is more than memory holds: the test is refused instead of aborting.
int noMemory(int n) {
    cerr << "spiral-solution-b: no memory for " << n << " steps\n";
    return 1;
}

int main() {
    int n = 0;
    cin >> n;
    if (n == 0) {
        cout << "YES\n";
        return 0;
    }
    if (n < 0) {
        cerr << "spiral-solution-b: the number of steps is negative (" << n << ")\n";
        return 1;
    }
    vector<int> len;
    try {
        len.assign(n, 0);
    } catch (const bad_alloc&) {
        return noMemory(n);
    } catch (const length_error&) {
        return noMemory(n);
    }
    int grows = 1, shrinks = 1;
    for (int i = 0; i < n; i++) {
        cin >> len[i];
        if (i > 1 && i != n - 1 && !(len[i - 2] < len[i])) grows = 0;
        if (i > 2 && !(len[i - 2] > len[i])) shrinks = 0;
    }
    cout << (grows == 1 || shrinks == 1 ? "YES\n" : "NO\n");
    return 0;
}
