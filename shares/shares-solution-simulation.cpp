// Surplus sharing: carries out every turn. Position 1 starts with the total, each position
// keeps its amount and hands the rest in equal shares to its proper multiples.
#include <iostream>
#include <new>
#include <stdexcept>
#include <vector>

using namespace std;

// Sums and differences wrap modulo 2^64 instead of overflowing: whenever the true value
// fits in 64 bits (the total always does), the result is exact.
long long add(long long x, long long y) {
    return (long long)((unsigned long long)x + (unsigned long long)y);
}

long long sub(long long x, long long y) {
    return (long long)((unsigned long long)x - (unsigned long long)y);
}

// The count read is more than memory holds: the test is refused instead of aborting.
int noMemory(long long n) {
    cerr << "shares-solution-simulation: no memory for " << n << " positions\n";
    return 1;
}

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);
    cout.tie(nullptr);

    long long n = 0;
    cin >> n;
    if (n < 1) {
        // Position 1 receives the total, so there must be at least one position.
        cerr << "shares-solution-simulation: the number of positions must be at least 1\n";
        return 1;
    }
    vector<long long> a, held;
    try {
        a.assign(n, 0);
        held.assign(n, 0);
    } catch (const bad_alloc&) {
        return noMemory(n);
    } catch (const length_error&) {
        return noMemory(n);
    }
    for (long long k = 0; k < n; k++) cin >> a[k];

    long long total = 0;
    for (long long k = 0; k < n; k++) total = add(total, a[k]);

    held[0] = total;

    for (long long i = 1; i <= n; i++) {
        if (held[i - 1] < a[i - 1]) {
            cout << "NO\n";
            return 0;
        }
        long long surplus = sub(held[i - 1], a[i - 1]);
        if (surplus == 0) continue;
        long long count = n / i - 1;
        if (count == 0 || surplus % count != 0) {
            cout << "NO\n";
            return 0;
        }
        long long share = surplus / count;
        held[i - 1] = a[i - 1];
        for (long long j = 2 * i; j <= n; j += i) held[j - 1] = add(held[j - 1], share);
    }
    cout << "YES\n";
    return 0;
}
