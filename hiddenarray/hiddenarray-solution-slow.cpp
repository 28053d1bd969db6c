// Recovers the hidden array like the reference, then sends a billion further queries for
// (1,2,3) and prints the sum of their replies before the guess: too slow, and over the
// query limit. The sum wraps modulo 2^32.
#include <iostream>

using namespace std;

int n, a[100005], x, y, z, tmp;

int query(int i, int j, int k) {
    cout << "? " << i << " " << j << " " << k << endl;
    int r = 0;  // stays 0 once the judge is gone
    cin >> r;
    return r;
}

void answer() {
    cout << "! ";
    for (int i = 1; i <= n; i++) cout << a[i] << " ";
    cout << endl;
}

int main() {
    cin >> n;
    if (n > 100004) {
        cerr << "hiddenarray-solution-slow: n = " << n << " exceeds the largest supported length 100004\n";
        return 1;
    }
    x = query(1, 3, 4);
    y = query(2, 3, 4);
    z = x ^ y;
    for (int i = 3; i <= n; i++) {
        tmp = query(1, 2, i);
        a[i] = tmp ^ z;
    }
    a[1] = x ^ a[3] ^ a[4];
    a[2] = y ^ a[3] ^ a[4];
    int sum = 0;
    for (int t = 0; t < 1000000000; t++) {
        tmp = query(1, 2, 3);
        sum = static_cast<int>(static_cast<unsigned>(sum) + static_cast<unsigned>(tmp));
    }
    cout << sum << "\n";
    answer();
    return 0;
}
