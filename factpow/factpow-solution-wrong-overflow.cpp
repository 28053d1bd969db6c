// n! * 2^((n-1)(n-2)/2) modulo 1000000007, with the exponent's product formed in 32 bits:
// from n = 46343 on it wraps around and the exponent is wrong.
#include <iostream>

using namespace std;

const long long MOD = 1000000007;

int mul(int a, int b) { return (long long)a * b % MOD; }

// a^b modulo MOD. A negative exponent is taken as 0, so the result is 1.
int pw(int a, long long b) {
    if (b <= 0) return 1;
    while (b % 2 == 0) {
        a = (long long)a * a % MOD;
        b /= 2;
    }
    return (long long)pw(a, b - 1) * a % MOD;
}

int fact(int n) {
    if (n <= 0) return 1;
    long long r = 1;
    for (long long i = 1; i <= n; i++) r = r * i % MOD;
    return r;
}

int main() {
    int n = 0;
    cin >> n;
    // (n - 2) * (n - 1) in 32-bit arithmetic, wrapping modulo 2^32.
    int e = (int)(((unsigned)n - 2u) * ((unsigned)n - 1u));
    e /= 2;
    int f = fact(n);
    int t = pw(2, e);
    cout << (int)((long long)f * t % MOD);
    return 0;
}
