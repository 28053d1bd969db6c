// Decides from the lengths alone. incPrefix[i]: every step from step 2 to step i is longer
// than the step two before it. decSuffix[i]: every step from step i + 2 to the last is
// shorter than the step two before it. The walk is free of contact when it grows up to its
// next-to-last step, when it shrinks from step 3 on, or when one step j is longer than the
// steps j - 2 and j + 2 together, with growth before it and shrinking after it.
#include <algorithm>
#include <cstdint>
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

using namespace std;

// a + b in signed 32-bit arithmetic, wrapping around past 2147483647.
int sum32(int a, int b) {
    return static_cast<int>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// The count read is more than memory holds: the test is refused instead of aborting.
int noMemory(int n) {
    cerr << "spiral-solution-d: no memory for " << n << " steps\n";
    return 1;
}

int main() {
    int n = 0;
    cin >> n;
    if (n < 0) {
        cerr << "spiral-solution-d: the number of steps is negative (" << n << ")\n";
        return 1;
    }
    vector<int> len, incPrefix, decSuffix;
    try {
        len.assign(n, 0);
        incPrefix.assign(n, 0);
        decSuffix.assign(n, 0);
    } catch (const bad_alloc&) {
        return noMemory(n);
    } catch (const length_error&) {
        return noMemory(n);
    }
    for (int i = 0; i < n; i++) cin >> len[i];

    for (int i = 0; i < n; i++) {
        if (i <= 1)
            incPrefix[i] = 1;
        else
            incPrefix[i] = len[i - 2] < len[i] ? incPrefix[i - 1] : 0;
    }
    for (int i = n - 1; i >= 0; i--) {
        if (i >= n - 2)
            decSuffix[i] = 1;
        else
            decSuffix[i] = len[i + 2] < len[i] ? decSuffix[i + 1] : 0;
    }

    int ans;
    if (n <= 1)
        ans = 1;  // no step or a single one: nothing to touch, and no flags to consult
    else
        ans = incPrefix[max(n - 2, 0)] == 1 || decSuffix[1] == 1;

    if (n > 4) {
        for (int j = 2; j <= n - 3; j++) {
            if (len[j] > sum32(len[j - 2], len[j + 2]) && incPrefix[j - 1] == 1 && decSuffix[j + 1] == 1)
                ans = 1;
        }
    }
    cout << (ans == 1 ? "YES" : "NO");
    return 0;
}
