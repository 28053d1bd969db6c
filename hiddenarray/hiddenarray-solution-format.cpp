// Recovers the hidden array like the reference, but its guess line carries only the
// first n - 1 values: a wrong output format.
// Queries: (1,3,4), (2,3,4), then (1,2,i) for every i >= 3.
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
    for (int i = 1; i <= n - 1; i++) cout << a[i] << " ";
    cout << endl;
}

int main() {
    cin >> n;
    if (n > 100004) {
        cerr << "hiddenarray-solution-format: n = " << n << " exceeds the largest supported length 100004\n";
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
    answer();
    return 0;
}
