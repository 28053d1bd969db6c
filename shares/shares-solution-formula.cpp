// Surplus sharing decided without the turns: every position 2..n gets the same share from
// position 1, a prime position gets nothing else, and the largest prime position has no
// proper multiple, so its amount must be exactly that share.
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
        cerr << "shares-solution-formula: at most " << MAXN << " positions are supported\n";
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

    long long rest = sub(s, a[0]);
    long long meanShare = rest / (n - 1);
    if (rest % (n - 1) != 0) {
        cout << "NO\n";
        return 0;
    }

    long long primeMax = 0;
    for (long long k = 2; k <= n; k++) {
        if (d[k]) continue;
        if (a[k - 1] > meanShare) {
            cout << "NO\n";
            return 0;
        }
        primeMax = max(primeMax, a[k - 1]);
        if (k * k <= n)
            for (long long j = k * k; j <= n; j += k) d[j] = 1;
    }

    if (primeMax == meanShare)
        cout << "YES";
    else
        cout << "NO";
    return 0;
}
