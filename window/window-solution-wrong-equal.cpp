// Overloaded trailing window: counts a window sum equal to the limit as exceeding it.
#include <algorithm>
#include <iostream>

int a[100010];  // a[0..n-1]

int main() {
    int n = 0, p = 0;
    long long w = 0;
    std::cin >> n >> p >> w;
    // The array holds at most 100010 values, and a negative window length would index
    // before the first value: refuse such tests instead of running off the array.
    if (n < 0 || n > 100010) {
        std::cerr << "window-solution-wrong-equal: the count of values must be between 0 and "
                     "100010, not "
                  << n << "\n";
        return 1;
    }
    if (p < 0) {
        std::cerr << "window-solution-wrong-equal: the window length must not be negative, not "
                  << p << "\n";
        return 1;
    }
    for (int i = 0; i < n; i++) std::cin >> a[i];

    p = std::min(p, n);
    long long sum = 0;
    if (p >= 1) {
        sum = a[0];
        if (sum >= w) {
            std::cout << n << '\n';
            return 0;
        }
        for (int j = 1; j < p; j++) {
            sum += (long long)a[j];
            if (sum >= w) {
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
        if (sum >= w) {
            int res = n - j;
            std::cout << res << '\n';
            return 0;
        }
    }
    std::cout << 0 << '\n';
    return 0;
}
