// Overloaded trailing window: does not limit the window length to the count of values.
#include <iostream>
#include <new>
#include <vector>

// The window length stays as read, so for p > n the prefix pass heads past the stored
// values; it stops there with this error rather than read beyond the array.
int runsPast(int p, int n) {
    std::cerr << "window-solution-wrong-bound: the window of " << p << " values runs past the "
              << n << " values read\n";
    return 1;
}

int main() {
    int n = 0, p = 0;
    long long w = 0;
    std::cin >> n >> p >> w;
    // A negative count cannot size the array, and a negative window length would index
    // before the first value: refuse such tests instead of running off the array.
    if (n < 0) {
        std::cerr << "window-solution-wrong-bound: the count of values must not be negative, not "
                  << n << "\n";
        return 1;
    }
    if (p < 0) {
        std::cerr << "window-solution-wrong-bound: the window length must not be negative, not "
                  << p << "\n";
        return 1;
    }
    std::vector<int> a;
    try {
        a.assign(n, 0);
    } catch (const std::bad_alloc&) {
        std::cerr << "window-solution-wrong-bound: no memory for " << n << " values\n";
        return 1;
    }
    for (int i = 0; i < n; i++) std::cin >> a[i];

    long long sum = 0;
    if (p >= 1) {
        if (n == 0) return runsPast(p, n);
        sum = a[0];
        if (sum > w) {
            std::cout << n << '\n';
            return 0;
        }
        for (int j = 1; j < p; j++) {
            if (j >= n) return runsPast(p, n);
            sum += (long long)a[j];
            if (sum > w) {
                int res = n - j;
                std::cout << res << '\n';
                return 0;
            }
        }
    }
    if (p >= n) {
        std::cout << 0 << '\n';
        return 0;
    }
    for (int j = p; j < n; j++) {
        sum -= (long long)a[j - p];
        sum += (long long)a[j];
        if (sum > w) {
            int res = n - j;
            std::cout << res << '\n';
            return 0;
        }
    }
    std::cout << 0 << '\n';
    return 0;
}
