// Surplus sharing, decided wrongly: compares the largest amount at a prime position with the
// largest amount at positions 2..n, and otherwise only checks that position 1's surplus
// divides evenly.
#include <algorithm>
#include <iostream>

using namespace std;

const long long MAXN = 100009;

long long a[100010];  // a[k - 1]: amount of position k
long long d[100010];  // d[k] = 1: position k is composite

// Sums and differences wrap modulo 2^64 instead of overflowing: whenever the true value
// fits in 64 bits (the total always does), the result is exact.
long long add(long long x, long long y) {
    return (long long)((unsigned long long)x + (unsigned long long)y);
}

long long sub(long long x, long long y) {
    return (long long)((unsigned long long)x - (unsigned long long)y);
}

int main() {
    ios_base::sync_with_stdio(false);
    cin.tie(nullptr);

    long long n = 0;
    cin >> n;
    if (n <= 0) {
        cout << "YES";
        return 0;
    }
    if (n > MAXN) {
        cerr << "shares-solution-wrong: at most " << MAXN << " positions are supported\n";
        return 1;
    }
    long long s = 0;
    for (long long k = 0; k < n; k++) {
        cin >> a[k];
        s = add(s, a[k]);
    }
    if (n <= 2) {
        cout << "YES";
        return 0;
    }

    long long primeMax = 0;
    for (long long k = 2; k <= n; k++) {
        if (d[k]) continue;
        primeMax = max(primeMax, a[k - 1]);
        if (k * k <= n)
            for (long long j = k * k; j <= n; j += k) d[j] = 1;
    }

    long long overallMax = a[1];
    for (long long k = 2; k < n; k++) overallMax = max(overallMax, a[k]);

    if (primeMax == overallMax) {
        cout << "NO";
        return 0;
    }
    if (sub(s, a[0]) % (n - 1) == 0)
        cout << "YES";
    else
        cout << "NO";
    return 0;
}
