// Answers "YES" exactly when the lengths are monotone: never growing, or never shrinking,
// from one step to the next.
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

using namespace std;

// The count read is more than memory holds: the test is refused instead of aborting.
int noMemory(int n) {
    cerr << "spiral-solution-wrong: no memory for " << n << " steps\n";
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
        cerr << "spiral-solution-wrong: the number of steps is negative (" << n << ")\n";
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
    int nonIncreasing = 1, nonDecreasing = 1;
    for (int i = 0; i < n; i++) {
        cin >> len[i];
        if (i >= 1) {
            if (len[i] > len[i - 1]) nonIncreasing = 0;
            if (len[i] < len[i - 1]) nonDecreasing = 0;
        }
    }
    cout << (nonIncreasing == 1 || nonDecreasing == 1 ? "YES\n" : "NO\n");
    return 0;
}
