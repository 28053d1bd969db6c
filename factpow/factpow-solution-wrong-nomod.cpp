// n! * 2^((n-1)(n-2)/2) modulo 1000000007, but the two residues are multiplied in 32 bits
// and the product is never reduced: from n = 8 on the answer is wrong.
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
    long long e = ((long long)n - 2) * ((long long)n - 1);
    e /= 2;
    int t = pw(2, e);
    int f = fact(n);
    // 32-bit product, wrapping modulo 2^32, with no reduction.
    cout << (int)((unsigned)f * (unsigned)t);
    return 0;
}
