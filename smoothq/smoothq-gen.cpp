// Writes two arrays of 17-smooth numbers up to 50000, then range lines of two types:
//   smoothq-gen array_length query_count type1_weight type2_weight max_span
#include "testlib.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <iostream>
#include <vector>

using namespace std;

vector<int> primes = {2, 3, 5, 7, 11, 13, 17};
vector<int> val;
int cur_val = 1;

// Appends to val every product cur_val * (primes from index i on) that stays within 50000:
// first those without a further factor primes[i], then those with one.
void calc(int i) {
    if (cur_val > 50000) return;
    if (i == (int)primes.size()) {
        val.push_back(cur_val);
        return;
    }
    calc(i + 1);
    cur_val *= primes[i];
    calc(i);
    cur_val /= primes[i];
}

int gen() {
    return val[rnd.next(0, (int)val.size() - 1)];
}

// atoi of argv[index]; a value beyond the int range, where atoi is undefined, ends the run.
int intArgument(char* argv[], int index, const char* name) {
    errno = 0;
    long value = strtol(argv[index], nullptr, 10);
    if (errno == ERANGE || value < INT_MIN || value > INT_MAX)
        quitf(_fail, "%s \"%s\" lies outside the int range", name, argv[index]);
    return (int)value;
}

int main(int argc, char* argv[]) {
    registerGen(argc, argv, 1);
    if (argc < 6)
        quitf(_fail, "expected 5 arguments: array_length query_count type1_weight type2_weight max_span");
    int n = intArgument(argv, 1, "array_length");
    int q = intArgument(argv, 2, "query_count");
    int w1 = intArgument(argv, 3, "type1_weight");
    int w2 = intArgument(argv, 4, "type2_weight");
    int D = intArgument(argv, 5, "max_span");

    // The query lines add l + D (l at most n) and w1 + w2 in int arithmetic.
    if (q >= 1 && (long long)n + D > INT_MAX)
        quitf(_fail, "array_length + max_span = %lld exceeds the int range", (long long)n + D);
    if (q >= 1 && ((long long)w1 + w2 > INT_MAX || (long long)w1 + w2 < INT_MIN))
        quitf(_fail, "type1_weight + type2_weight = %lld lies outside the int range", (long long)w1 + w2);

    cout << n << " " << q << "\n";
    calc(0);
    for (int line = 0; line < 2; line++) {
        // A 64-bit counter, so that n = 2147483647 ends the line instead of overflowing.
        for (long long i = 1; i <= n; i++) {
            cout << gen();
            if (i != n) cout << " ";
        }
        cout << "\n";
    }
    for (int i = 0; i < q; i++) {
        int l = rnd.next(1, n);
        int r = rnd.next(l, min(l + D, n));
        int x = gen();  // drawn for type 2 lines too
        int t = rnd.next(1, w1 + w2);
        if (t <= w1)
            cout << "1 " << l << " " << r << " " << x << "\n";
        else
            cout << "2 " << l << " " << r << "\n";
    }
    return 0;
}
