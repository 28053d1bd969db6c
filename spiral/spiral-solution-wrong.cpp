// Answers "YES" exactly when the lengths are monotone: never growing, or never shrinking,
// from one step to the next.
#include <iostream>
#include <vector>

using namespace std;

int main() {
    int n = 0;
    cin >> n;
    if (n == 0) {
        cout << "YES\n";
        return 0;
    }
    if (n < 0) {
        cerr << "spiral-solution-wrong: the number of steps is negative (" << n << ")\n";
        return 1;
    }
    vector<int> len(n);
    int nonIncreasing = 1, nonDecreasing = 1;
    for (int i = 0; i < n; i++) {
        cin >> len[i];
        if (i >= 1) {
            if (len[i] > len[i - 1]) nonIncreasing = 0;
            if (len[i] < len[i - 1]) nonDecreasing = 0;
        }
    }
    cout << (nonIncreasing == 1 || nonDecreasing == 1 ? "YES\n" : "NO\n");
    return 0;
}
