// Surplus sharing: carries out every turn. Position 1 starts with the total, each position
// keeps its amount and hands the rest in equal shares to its proper multiples.
#include <iostream>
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
    vector<long long> a(n, 0);
    for (long long k = 0; k < n; k++) cin >> a[k];

    long long total = 0;
    for (long long k = 0; k < n; k++) total = add(total, a[k]);

    vector<long long> held(n, 0);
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
